<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>seguro por padrão (alterado)</translation>
    </message>
</context>
<context>
    <name>LanguageProbe</name>
    <message>
        <source>hold on</source>
        <translation>aguarde mais</translation>
    </message>
</context>
</TS>
