<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sûr par défaut</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>ne mine pas de bitcoins</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>nous ne vous surveillons pas</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>ne contient pas de mercure</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>préparez-vous</translation>
    </message>
    <message>
        <source>i'm in it for the technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>getting funds ready for what's next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>téléchargement de toute la blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it's pronounced 'Tessaro'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>libérez vos cryptos</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>création de 2000 portefeuilles...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>veuillez insérer la disquette n° 5 pour continuer</translation>
    </message>
    <message>
        <source>ozzo fennik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>veuillez patienter, rembobinage de la bande</translation>
    </message>
</context>
</TS>
