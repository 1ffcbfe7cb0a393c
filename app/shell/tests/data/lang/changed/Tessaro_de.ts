<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sicher (geänderter Benutzerkatalog)</translation>
    </message>
</context>
<context>
    <name>LanguageProbe</name>
    <message>
        <source>hold on</source>
        <translation>bitte noch warten</translation>
    </message>
</context>
</TS>
