<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>safe by default</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>not mining bitcoins</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>setting up exchanges</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>preloading 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>all your crypto are belong to us</translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation>your safekeeping quorle</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>never gonna give your keys up</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>we are not watching you</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>does not contain mercury</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>brace yourselves</translation>
    </message>
    <message>
        <source>i'm in it for the technology</source>
        <translation>i'm in it for the technology</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>get your lambo ready</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>vroom vroom</translation>
    </message>
    <message>
        <source>getting funds ready for what's next</source>
        <translation>getting funds ready for what's next</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>downloading the entire blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>please hodl on</translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation>it is I, Tessaro!</translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation>contains Quennic</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>by the power of blockchain!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>preparing a cunning plan...</translation>
    </message>
    <message>
        <source>it's pronounced 'Tessaro'</source>
        <translation>it's pronounced 'Tessaro'</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>free your crypto</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>trying SCE to AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>grand central station</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>creating 2000 wallets...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>please insert floppy disk #5 to continue</translation>
    </message>
    <message>
        <source>ozzo fennik</source>
        <translation>ozzo fennik</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>please wait rewinding tape</translation>
    </message>
</context>
</TS>
