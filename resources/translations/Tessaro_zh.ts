<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>默认安全</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>没有在挖比特币</translation>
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
        <translation>我们没有在监视你</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>不含汞</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>做好准备</translation>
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
        <translation>正在下载整个区块链</translation>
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
        <translation>解放你的加密货币</translation>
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
        <translation>正在创建 2000 个钱包……</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>请插入第 5 张软盘以继续</translation>
    </message>
    <message>
        <source>ozzo fennik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>请稍候，正在倒带</translation>
    </message>
</context>
</TS>
