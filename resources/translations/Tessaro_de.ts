<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>standardmäßig sicher</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>schürfe keine Bitcoins</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>richte Börsen ein</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>lade 1 BTC vor</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>all eure Kryptos gehören uns</translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation>dein Quorle zur sicheren Verwahrung</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>werde deine Schlüssel niemals hergeben</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>wir beobachten dich nicht</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>enthält kein Quecksilber</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>macht euch bereit</translation>
    </message>
    <message>
        <source>i'm in it for the technology</source>
        <translation>ich bin wegen der Technologie dabei</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>mach deinen Lambo bereit</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brumm brumm</translation>
    </message>
    <message>
        <source>getting funds ready for what's next</source>
        <translation>mache das Guthaben bereit für das, was kommt</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>lade die gesamte Blockchain herunter</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>bitte weiter hodln</translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation>ich bin es, Tessaro!</translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation>enthält Quennic</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>bei der Macht der Blockchain!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>schmiede einen raffinierten Plan...</translation>
    </message>
    <message>
        <source>it's pronounced 'Tessaro'</source>
        <translation>man spricht es 'Tessaro' aus</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>befreie deine Kryptos</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>versuche SCE auf AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>Hauptbahnhof</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>erstelle 2000 Wallets...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>bitte Diskette Nr. 5 einlegen, um fortzufahren</translation>
    </message>
    <message>
        <source>ozzo fennik</source>
        <translation>ozzo fennik</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>bitte warten, Band wird zurückgespult</translation>
    </message>
</context>
</TS>
