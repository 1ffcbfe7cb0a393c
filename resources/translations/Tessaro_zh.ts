<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>请在您的 Tessaro 上确认新的钱包名称</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The wallet is no longer in the list: its name was not changed.</source>
        <translation>该钱包已不在列表中：名称未更改。</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>钱包信息已成功更改。</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>钱包已删除</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>钱包已成功删除</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>显示成功</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>已成功显示钱包私钥。该钱包现已标记为不安全。</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>显示失败</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>无法显示私钥，请阅读支持文章 </translation>
    </message>
    <message>
        <source>here</source>
        <translation>此处</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> 了解更多信息。</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>管理 %1 的全部 NFT</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>质押池</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>没有可用的质押池！请稍后再试。</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DRep</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>添加新钱包</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>管理钱包</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 是 %1 网络上的代币。您将在 %1 网络上创建一个钱包，可用于 %3 及所有 %1 代币。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there.</source>
        <translation>您的 Tessaro 在删除钱包时断开连接，因此无法得知钱包是否已删除。Tessaro 再次解锁后，钱包列表会显示该钱包是否仍在。</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>已用 / 总数</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>未找到所选主题“%1”。将恢复为默认主题。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>主题“%1”在属性 %3 上存在类型为 %2 的错误</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>主题错误</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1。正在恢复主题。</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>暂时隐藏横幅。您可以在偏好设置中手动重新启用。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>在有新内容展示之前，横幅将保持隐藏。您随时可以在“设置-&gt;偏好设置”中重新启用横幅。</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Wallets</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>在此输入以搜索钱包……</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>钱包名称</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>法币金额</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>名称 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>NFT 合集</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>所选钱包</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>已找到的 NFT</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>按合集分组</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>在此输入以搜索 NFT……</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>NFT 预览</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>将鼠标悬停在 NFT 上即可在此预览（如有）。</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>质押池</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>在此输入以搜索质押池……</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>已退役</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>即将退役</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>显示空池</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>显示已饱和的池</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/哈希</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>名称/描述</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>固定费用</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>利润率</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>BigTransactionsHeader</name>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>手续费</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>交易哈希</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>日期和时间</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>写入以下位置时出错： </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Transaction data was exported succesfully.</source>
        <translation>交易数据已成功导出。</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>此钱包类型无法显示交易记录，但仍可发送、接收和查看余额。%1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>点击此处了解更多。</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>在此输入以搜索交易……</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>垃圾交易</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>网络操作</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>选择要导出到的文件</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>交易数据导出已取消。</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>交易列表由 %1 提供</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>兑换进行中</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>%1 兑换进行中</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>已将 %1 兑换为 %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>兑换已退款</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>%1 兑换已退款</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>点击此处 - 兑换需要验证</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>已发送代币</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>已接收代币</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>注册地址</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>注销地址</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>委托给质押池</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep 操作</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>已批准转账</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>已发送 NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>已接收 NFT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>此交易被交易所暂扣。交易所要求您提交个人信息以验证身份。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;交易 ID&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>需要 KYC</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>请发送一封包含以下信息的电子邮件：</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;收件人&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>交易所工作人员会与您联系。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>缺少自定义代币定义</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>选择摄像头</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Certificate error</source>
        <translation>证书错误</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>已达到 API 请求频率限制</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>数据不完整</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Error(s):</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>点击编辑 %1 网络设置！</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>连接出现问题，数据%1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>有限</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>%1 网络</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>网络问题</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>部分金额，目前并非所有钱包数据都可用。</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>尚无响应</translation>
    </message>
</context>
<context>
    <name>CustomNetworkChainRow</name>
    <message>
        <source>Test network</source>
        <translation>测试网络</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>已弃用的网络</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>孵化中的网络</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcMenu</name>
    <message>
        <source>Select RPC URL</source>
        <translation>选择 RPC URL</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcRow</name>
    <message>
        <source>Unreachable</source>
        <translation>无法访问</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>RPC 区块高度不是最新的。</translation>
    </message>
</context>
<context>
    <name>CustomNetworkSearchMenu</name>
    <message>
        <source>Search EVM networks</source>
        <translation>搜索 EVM 网络</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>输入网络名称/链 ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>包括测试网</translation>
    </message>
</context>
<context>
    <name>DRepDetailsColumn</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>复制 ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>投票权</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>动机</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>资质</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>押金</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>委托代表（DRep）</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>所选钱包类型</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>在此输入以搜索 ID 或名称……</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/名称</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>投票权</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>交易已中止</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>由于所有资金当前均被占用或不可用，无法进行任何交易。</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>此钱包中的总金额（含当前手续费）过低，无法进行交易。</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>全部转换</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>全部批准</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>全部转账（已批准）</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>全部转账</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>全部发送</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>无法存入 %1 %2！您的余额过低！</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>最低金额为 %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>最高金额为 %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>此金额对该交易对而言过高。</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>您目前只能从此钱包发送 %1 %2。</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>资金不足。%1 钱包需要保留 %2 %1。</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>由于加速手续费较高，资金不足以完成此交易。</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>父钱包中用于支付手续费的资金不足</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>无法发送 %1 %2，最低金额为 %3 %2。</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>资金不足。</translation>
    </message>
    <message>
        <source>Lower the amount or put additional funds in this wallet.</source>
        <translation>请降低金额或向此钱包存入更多资金。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>%1 (changed from the site&apos;s %2)</source>
        <translation>%1（已更改，网站请求的是 %2）</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>创建仅查看设备时出错。错误代码：%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>已成功重新创建仅查看设备。</translation>
    </message>
    <message>
        <source>Tessaro removed support for %1. You can still export your private keys to be used with other wallets.</source>
        <translation>Tessaro 已停止支持 %1。您仍可导出私钥以在其他钱包中使用。</translation>
    </message>
    <message>
        <source>More details available </source>
        <translation>更多详情请见 </translation>
    </message>
    <message>
        <source>here</source>
        <translation>此处</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>未知货币¸ (-1)</translation>
    </message>
    <message>
        <source>No update service</source>
        <translation>无更新服务</translation>
    </message>
    <message>
        <source>This build of Tessaro has no update service, so it cannot check for updates.</source>
        <translation>此版本的 Tessaro 没有更新服务，因此无法检查更新。</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>This link leads to an address outside Tessaro:</source>
        <translation>此链接指向 Tessaro 之外的地址：</translation>
    </message>
    <message>
        <source>Open it in your browser?</source>
        <translation>在浏览器中打开？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>严重警报</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>我已知晓</translation>
    </message>
    <message>
        <source>A name cannot hold the control character %1.</source>
        <translation>名称不能包含控制字符 %1。</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its view-only copy was being made. The copy was not updated, and the one made before is kept; update it again once your Tessaro is connected and unlocked.</source>
        <translation>您的 Tessaro 在创建仅查看副本时断开连接。副本未更新，之前的副本仍保留；请在 Tessaro 连接并解锁后重新更新。</translation>
    </message>
</context>
<context>
    <name>GlobalsHelpers</name>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>无法连接服务器。请检查您的网络连接或查看%1。</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>我们的服务器状态页面</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>您已取消该操作。</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>提交的交易将超出您的最终 CPU 限额，已被拒绝。请调整后重试。</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>提交的交易将超出您的最终 RAM 限额，已被拒绝。请调整后重试。</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>提交的交易将超出您的最终网络限额，已被拒绝。请调整后重试。</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>EOS 节点过载，请稍后重试此交易。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>您的 Tessaro 在敏感操作期间断开连接，请立即从备份恢复！钱包可能丢失或损坏。</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>准备更新时出现问题。请检查您的互联网连接后重试，如问题持续，请联系技术支持</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>您已取消更新下载。</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>下载更新时出现问题。请稍后再试，如问题持续，请联系技术支持。</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>从备份恢复时出错。请检查 SD 卡。</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>您的设备存在恶意行为，请不要继续使用，并按照说明操作，详见 </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> 此网页</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>该交易因双重支付被拒绝。您需要等待上一笔交易完成。</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Gas 上限和/或 Gas 价格过低，您的交易已被拒绝，资金未受影响。</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>交易手续费过低，您的交易已被拒绝，资金未受影响。</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>该交易因资金不足被拒绝，您的资金未受影响。</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>您发送的金额超过了可用金额。</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>需要目标标签。</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>使用该私钥的钱包已存在！</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>未找到 SD 卡。请检查 SD 卡是否正确插入。</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>创建备份时出错。您的 SD 卡可能已损坏。</translation>
    </message>
    <message>
        <source>Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>创建备份时出错。由于 SD 卡格式不正确，Tessaro 无法写入，请更换 SD 卡或将其格式化为 FAT32。</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>此金额对该交易对而言过高，请用较低金额重试或联系交易所客服。</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>无法连接交易所，请稍后再试。</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>钱包密码或 PIN 不正确。</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>操作期间 SD 卡被移除。</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>无法创建加速交易，因为原交易已成功完成。</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>由于缺少数据，无法创建加速交易。请几分钟后再试。</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>此金额对该交易而言过高，请用较低金额重试。</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>参数错误！</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>您已在设备上取消该操作。</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>复制钱包时出错（ID：%1）</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>您在设备上确认操作的时间过长。</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>设备未及时响应。</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>密码或 PIN 错误。请重试。</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>内部错误。请联系技术支持，说明您当时在进行的操作，并提供以下信息：%1 0x%2</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>警报</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>您正在使用不受支持的配置，可能会遇到问题，请将您的%1更新到最新版本以解决此问题。</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Compatibility Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash 新格式</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>Byron</source>
        <translation>Byron</translation>
    </message>
    <message>
        <source>Shelley</source>
        <translation>Shelley</translation>
    </message>
    <message>
        <source>XAddress</source>
        <translation>XAddress</translation>
    </message>
    <message>
        <source>Solana</source>
        <translation>Solana</translation>
    </message>
    <message>
        <source>Solana Token</source>
        <translation>Solana 代币</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>未知类型（%1）</translation>
    </message>
    <message>
        <source>The node service did not accept the transaction: it was not sent, and your funds are untouched. Please try again later.</source>
        <translation>节点服务未接受该交易：交易未发送，您的资金未受影响。请稍后重试。</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked.</source>
        <translation>您的 Tessaro 在签名消息时断开连接。未签名任何内容；请在 Tessaro 连接并解锁后重新签名该消息。</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>N/A</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>点击此处了解 %1 的更多信息</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>%1 网络</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>已自定义 %1 网络设置！</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>暂无详情。</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>24 小时区间</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>市值</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>24 小时交易量</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>完全稀释估值</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>流通量</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>总供应量</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>%1 价格走势图（%2）</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>最后更新于 %2。货币 %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>数据由 %1 提供</translation>
    </message>
</context>
<context>
    <name>Init.class</name>
    <message>
        <source>Abstain from voting</source>
        <translation>弃权</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>不信任投票</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>投票给 DRep
%1</translation>
    </message>
</context>
<context>
    <name>LockedScreenClassic</name>
    <message>
        <source>Device disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global password.</source>
        <translation>您的 Tessaro 在解锁前已断开连接。请重新连接并输入全局密码。</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>请在所选设备上输入全局 PIN</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>已存储另一个全局密码。是否用当前输入的密码替换它？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>密码或 PIN 不正确</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>您的全局密码或全局 PIN 不正确，请重试</translation>
    </message>
    <message>
        <source>Tessaro %1  [%2]</source>
        <translation>Tessaro %1  [%2]</translation>
    </message>
    <message>
        <source>Welcome to your Tessaro</source>
        <translation>欢迎使用您的 Tessaro</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>可使用生物识别</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>请输入全局密码</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>未选择设备</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>未检测到设备</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>仅查看模式</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>设备 %1 已连接 %2</translation>
    </message>
    <message>
        <source> &lt;font color=&quot;%1&quot;&gt;(View only mode)&lt;/font&gt;</source>
        <translation> &lt;font color=&quot;%1&quot;&gt;（仅查看模式）&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>初始化新设备？</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>已连接新设备，是否立即初始化？&lt;br&gt;这将锁定当前钱包</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>钱包只装零花钱。</translation>
    </message>
    <message>
        <source>Tessaro Is For Safe Keeping.</source>
        <translation>Tessaro 守护您的财富。</translation>
    </message>
    <message>
        <source>Learn more about Tessaro and the security we use to keep your tokens and coins safe.</source>
        <translation>了解 Tessaro 以及我们用来保障您的代币和加密货币安全的技术。</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>保持淡定。</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>冲向月球。</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>您的 NFT 由我守护。</translation>
    </message>
    <message>
        <source>Tessaro %1</source>
        <translation>Tessaro %1</translation>
    </message>
    <message>
        <source>Type your global password, then unlock: nothing was sent to your Tessaro.</source>
        <translation>请输入全局密码后再解锁：未向您的 Tessaro 发送任何内容。</translation>
    </message>
    <message>
        <source>The device changed: type the password again</source>
        <translation>设备已更换：请重新输入密码</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tessaro</source>
        <translation>Tessaro</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>设备检测到一个已损坏的钱包。这是一个严重问题，需要从备份恢复。请联系技术支持。</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>读取钱包时出现问题，请将此消息提供给技术支持：%1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>主题错误</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>未找到所选主题“%1”。将恢复为默认主题。</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>主题“%1”在属性 %3 上存在类型为 %2 的错误。将恢复为默认主题</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>选择主题</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>对比法币</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>使用生物识别</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>使用的 Bitcoin 地址类型</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio</source>
        <translation>在资产组合中显示无资金的货币</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets</source>
        <translation>将隐藏钱包计入余额</translation>
    </message>
    <message>
        <source>Automatic update check</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Enable WalletConnect</source>
        <translation>启用 WalletConnect</translation>
    </message>
    <message>
        <source>Enable wallet name lookups</source>
        <translation>启用钱包名称查询</translation>
    </message>
    <message>
        <source>Show banners on main screen</source>
        <translation>在主屏幕显示横幅</translation>
    </message>
    <message>
        <source>Text zoom factor</source>
        <translation>文字缩放比例</translation>
    </message>
    <message>
        <source>Confirmations until accepted</source>
        <translation>视为已接受所需的确认数</translation>
    </message>
    <message>
        <source>Warn me if fee exceeds</source>
        <translation>手续费超过以下数值时提醒我</translation>
    </message>
    <message>
        <source>Inactivity auto log out after</source>
        <translation>无操作自动登出时间</translation>
    </message>
    <message>
        <source>Log events on next application start</source>
        <translation>下次启动应用时记录事件</translation>
    </message>
    <message>
        <source>Show hidden wallets</source>
        <translation>显示隐藏的钱包</translation>
    </message>
    <message>
        <source>Show spam transactions</source>
        <translation>显示垃圾交易</translation>
    </message>
    <message>
        <source>Mark ERC-20 tokens</source>
        <translation>标记 ERC-20 代币</translation>
    </message>
    <message>
        <source>Messages not to show again</source>
        <translation>不再显示的消息</translation>
    </message>
    <message>
        <source>Window size and position</source>
        <translation>窗口大小和位置</translation>
    </message>
    <message>
        <source>Price chart period</source>
        <translation>价格走势图周期</translation>
    </message>
    <message>
        <source>Side panels</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>Portfolio view</source>
        <translation>资产组合视图</translation>
    </message>
    <message>
        <source>NFT view</source>
        <translation>NFT 视图</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>自定义网络</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>自定义代币</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>显示/隐藏的货币</translation>
    </message>
    <message>
        <source>Favourite currencies</source>
        <translation>收藏的货币</translation>
    </message>
    <message>
        <source>settings of a device</source>
        <translation>设备的设置</translation>
    </message>
    <message>
        <source>one other setting</source>
        <translation>另外一项设置</translation>
    </message>
    <message numerus="yes">
        <source>%n other settings</source>
        <translation>
            <numerusform>另外 %n 项设置</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>无法保存设置</translation>
    </message>
    <message>
        <source>Tessaro cannot write its settings file %1. Nothing you change will be saved until the folder %2 is writable.</source>
        <translation>Tessaro 无法写入其设置文件 %1。在文件夹 %2 可写之前，您所做的任何更改都不会被保存。</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. What could not be read back was left out; every setting that could be read was kept.</source>
        <translation>您的设置文件未能完整读取。无法读取的部分已被忽略；所有可读取的设置均已保留。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. These settings could not be read back and may be missing or wrong: %1.</source>
        <translation>您的设置文件未能完整读取。以下设置无法读取，可能缺失或有误：%1。</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>设置文件已损坏</translation>
    </message>
    <message>
        <source>The damaged file is kept unchanged at %1.</source>
        <translation>损坏的文件原样保存在 %1。</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>network</source>
        <translation>网络</translation>
    </message>
</context>
<context>
    <name>NameRoom</name>
    <message>
        <source>A name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>letters outside A to Z, &quot;&lt;&quot; and &quot;&gt;&quot; take 2 to 4 bytes each</source>
        <translation>A 到 Z 以外的字母以及“&lt;”和“&gt;”每个占 2 到 4 字节</translation>
    </message>
    <message>
        <source>letters outside A to Z take 2 to 4 bytes each</source>
        <translation>A 到 Z 以外的字母每个占 2 到 4 字节</translation>
    </message>
    <message numerus="yes">
        <source>Too long: a name holds at most %n bytes, and this one takes %1 (%2).</source>
        <translation>
            <numerusform>过长：名称最多 %n 字节，而此名称占 %1 字节（%2）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not taken: a name holds at most %n bytes, and that would take %1 (%2).</source>
        <translation>
            <numerusform>未采用：名称最多 %n 字节，而这样会占 %1 字节（%2）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavigationPanel</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro 即将停止支持 EOS，并将在下一版本中移除！</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>您必须先在“设置/应用设置/偏好设置”中启用 WalletConnect！</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>证书错误</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>已达到 API 请求频率限制</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### 存在问题的网络：</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>仅查看模式</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>资产组合</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>我的 NFT</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>添加钱包</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translation>导出到手机</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>未备份</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>已备份</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>尚无响应</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>添加自定义代币定义时出错。未添加任何定义。</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>已添加所有选中的自定义代币定义。</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>添加自定义代币定义时出错。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>已为以下代币添加自定义代币定义： </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> 其他代币定义未能添加。</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>自定义代币定义</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>自动检测到的代币</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>找到以下受支持的自定义代币定义：</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>添加所选</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupAlertGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>PopupConfirmGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>选择目标网络</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>将使用相同的密码、PIN 和私钥创建新的 %1 钱包。</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>具有此地址的 %2（%1）钱包已存在！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Tessaro!</source>
        <translation>请在您的 Tessaro 上确认复制钱包！</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>钱包已成功复制。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>复制 %1 钱包</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>目标网络</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>当前钱包密码：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it copied the wallet, so whether the %1 wallet was made cannot be known. Once your Tessaro is unlocked again, your %1 wallets show whether the copy is there.</source>
        <translation>您的 Tessaro 在复制钱包时断开连接，因此无法得知 %1 钱包是否已创建。Tessaro 再次解锁后，您的 %1 钱包会显示副本是否存在。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it copied the wallet: the %1 wallet was made.</source>
        <translation>您的 Tessaro 在复制钱包后随即断开连接：%1 钱包已创建。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it refused the copy, so no %1 wallet was made: %2</source>
        <translation>您的 Tessaro 在拒绝复制后断开连接，因此未创建 %1 钱包：%2</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>您目前没有任何钱包。
请先创建一个钱包。</translation>
    </message>
    <message>
        <source>Choose currency</source>
        <translation>选择货币</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>选择货币</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Select currency first to continue.</source>
        <translation>请先选择货币再继续。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>DRep details</source>
        <translation>DRep 详情</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>编辑钱包名称</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>地址：%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The exchange did not give a valid address for this purchase. Please try again later or contact the exchange support.</source>
        <translation>交易所未为此次购买提供有效地址。请稍后再试或联系交易所客服。</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>将 %1 兑换为 %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>正在加载交易数据，请稍候！</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>没有可用的交易选项！</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>获取交易对时出错，请稍后再试。</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>目前没有购买 %1 的报价。</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>此钱包中的 %1 不足，无法作为来源使用。</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>仅查看模式下不可用。</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>%1 没有可用的交易对。</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>转换自：</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>支付方式：</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>转换为：</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>要购买的加密货币：</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>1.0 %1 的可用交易所及汇率：</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>请选择目标货币。</translation>
    </message>
    <message>
        <source>1 %1 %2 </source>
        <translation>1 %1 %2 </translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>（%1 不可用，显示计算值）</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>浮动</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>我已阅读并理解 %1 的&lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;条款&amp;amp;条件&lt;/a&gt;&lt;br&gt;并明白 Tessaro 不承担任何责任。</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>目前无法交易此货币！</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Tessaro is in no way liable.</source>
        <translation>您必须同意条款并明白 Tessaro 不承担任何责任。</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>请选择汇率。</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>导出所有钱包</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>修复 Byron 余额</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>Byron 类型输入中有 %1 ADA——这部分金额不计入委托奖励。您可以将所有资金发送到您钱包的 Shelley 地址来修复。</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>是否要修复？ </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>直接导入</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>转移导入</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>不安全的钱包会使您暴露于黑客攻击之下，但如果您仍需在不使用其他软件的情况下用不安全的钱包完成最后几笔交易，它会很有用。</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Tessaro. </source>
        <translation>大多数用户的最佳选择。将资金从现有钱包转移到新生成的、从未离开过您 Tessaro 的私钥钱包。 </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>转移</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>NFT %1详情</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>token</source>
        <translation>代币</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>网络：%1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>钱包： </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>钱包名称： </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>合集名称： </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>合集 ID： </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>暂无详情。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>仅查看模式下不可用</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>没有可用于此交易的资金，或钱包尚未加载。</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>详情提供方：</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Changing global PIN</source>
        <translation>更改全局 PIN</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Tessaro.</source>
        <translation>请在您的 Tessaro 上输入旧的和新的全局 PIN。</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>设置全局 PIN/密码</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Tessaro.</source>
        <translation>请在您的 Tessaro 上输入全局 PIN。</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>旧全局密码：</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>新全局密码：</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>全局密码：</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>确认新全局密码：</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>确认全局密码：</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>全局 PIN 和密码已成功更改。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>密码不一致！</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new ones. If wallets are missing once it is unlocked, restore them from your backup.</source>
        <translation>您的 Tessaro 在更改全局密码和 PIN 时断开连接，因此无法得知是否已更改。请连接设备并用旧密码和 PIN 解锁；如被拒绝，则用新的。如解锁后缺少钱包，请从备份中恢复。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its global password and PIN were being set, so whether they were set cannot be known. Plug it in again: if it asks to be set up, set them again; otherwise unlock it with the new password and PIN.</source>
        <translation>您的 Tessaro 在设置全局密码和 PIN 时断开连接，因此无法得知是否已设置。请重新连接：如要求设置，请重新设置；否则请用新密码和 PIN 解锁。</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>钱包密码和 PIN 为可选项，但强烈建议设置以增强安全性！</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>旧钱包密码：</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>新钱包密码：</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>确认新钱包密码：</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>以下钱包的密码已成功更改：&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>密码不一致！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Tessaro.</source>
        <translation>请在您的 Tessaro 上输入旧的和新的钱包 PIN。</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt;</source>
        <translation>Tessaro 即将停止支持 EOS，并将在下一版本中移除。请将您的私钥迁移到其他钱包。&lt;br&gt;&lt;br&gt;更多详情请见&lt;a href=&quot;%1&quot;&gt;此处&lt;/a&gt;</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>此功能在仅查看模式下不可用！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>钱包密码</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;
Wallet address: %1&lt;br&gt;
Wallet name: %2</source>
        <translation>输入密码以验证钱包密码和 PIN 是否正确。&lt;br&gt;
钱包地址：%1&lt;br&gt;
钱包名称：%2</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>验证钱包</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>请在您的 Tessaro 上输入钱包 PIN，以验证钱包的密码和 PIN。</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>导入 %1 私钥</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>创建新钱包</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>创建新的 %1 钱包</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>钱包密码和 PIN 为可选项，但强烈建议设置以增强安全性！</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>私钥：</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>钱包描述：</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>例如“我最喜欢的钱包”</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>钱包密码：</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>再次输入钱包密码：</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>请输入有效的私钥</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>您必须先在“设置/应用设置/偏好设置”中启用高级模式！</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>导入钱包</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>请先选择货币。</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>密码不一致！</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>请在设备上输入将用于此新钱包的钱包 PIN。</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>钱包 PIN 和钱包密码均正确。</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>钱包已创建！</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>请妥善保管并牢记您的钱包密码和 PIN！一旦丢失，您将永久失去对资产的访问权限！</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>建议您在继续之前验证钱包密码/PIN。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your wallet list shows whether the wallet was created.</source>
        <translation>您的 Tessaro 在确认新钱包之前断开连接。再次解锁后，您的钱包列表会显示该钱包是否已创建。</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>这是 TESSARO 赏金钱包。请勿向此地址发送资金：%1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>如果您打算质押 %1，请选择 Shelley 类型地址！</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>请确保您在 &lt;br&gt;%1 网络上接收资金！</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>仅原生支持 %1 NFT！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>无法写入文件： </translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>请发送给我</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>到我的地址</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>请确保您将资金发送到 %1 网络！</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This wallet was not found on the device.</source>
        <translation>设备上未找到此钱包。</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>请在您的 Tessaro 上输入钱包 PIN，以验证钱包的密码和 PIN。</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>钱包密码</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>验证钱包</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>输入密码以验证钱包密码和 PIN 是否正确。</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>钱包名称：%1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>钱包地址：</translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>您正在尝试复制 Tessaro 赏金钱包的地址。请勿向此地址发送资金！</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Tessaro</source>
        <translation>点击此处在您的 Tessaro 上验证地址</translation>
    </message>
    <message>
        <source>Confirm addresses on your Tessaro</source>
        <translation>请在您的 Tessaro 上确认地址</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>地址类型：</translation>
    </message>
    <message>
        <source>No QR code can be made of this address.</source>
        <translation>无法为此地址生成二维码。</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>作为良好习惯，我们建议您在接收资金前先验证钱包。</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>仅查看模式下不可用</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>这是 TESSARO 赏金钱包。请勿向此地址发送资金！</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>钱包 PIN 和钱包密码均正确。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>请选择保存位置</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>图像文件 (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%2 网络上的 %1</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it was to show the addresses, so they were not verified. Before you share an address, verify it on your Tessaro once it is connected and unlocked.</source>
        <translation>您的 Tessaro 在显示地址之前断开连接，因此地址未经验证。在分享地址之前，请在 Tessaro 连接并解锁后在其上验证该地址。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it showed the addresses and you confirmed them there.</source>
        <translation>您的 Tessaro 在显示地址并经您在设备上确认后随即断开连接。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it answered that the addresses were not shown, so they were not verified: %1</source>
        <translation>您的 Tessaro 在回复未显示地址后断开连接，因此地址未经验证：%1</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the addresses, so they were not verified: %1</source>
        <translation>您的 Tessaro 未显示地址，因此地址未经验证：%1</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>Restore your TESSARO</source>
        <translation>恢复您的 TESSARO</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>缺失部分：</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>已成功导入 %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>扫描或导入至少一张图像以查看缺失部分。</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>您已扫描所有备份部分。现在可以点击“恢复”了！</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>您需要扫描所有部分。这一部分仍然缺失。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>导入图像</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>请选择包含二维码的文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>图像文件 (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>请将网络摄像头连接到您的电脑。请注意，连接网络摄像头后可能需要重新启动 Tessaro 应用程序。</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>（未命名备份）</translation>
    </message>
    <message>
        <source>Restore your Tessaro</source>
        <translation>恢复您的 Tessaro</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>MicroSD 卡上未找到备份。</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>正在加载备份……</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>缺少 SD 卡</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>未检测到 SD 卡。</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>读取 MicroSD 卡失败！</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>读取 MicroSD 卡不成功，这可能意味着卡已损坏，或插入不正确。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>请先选择备份！</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup your Tessaro</source>
        <translation>备份您的 Tessaro</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>您希望将生成的二维码保存在哪里？&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;警告：任何现有文件都将被覆盖！</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>备份名称</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>请为您的备份命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>此金额对该交易对而言过高。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>获取汇率时出错，请稍后再试。如果再次发生，请提交错误报告并注明以下错误：%1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>发送 %1</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>此功能在仅查看模式下不可用！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>无法从服务器获取未花费交易，您是否已连接到互联网？</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>浮动</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>代币 ID：%1（%2）</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>代币 ID：%1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>目标池名称：
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>目标池 ID：
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>发送方（%1）</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>例如 %1</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>找零地址</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>最低金额：%1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>目标标签</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>目标地址不支持此功能。</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>例如“我的交易 #512”</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>例如 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>押金</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas 上限</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>警告：获取网络手续费失败，您需要手动指定交易手续费。</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas 价格</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>交易小费</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>交易手续费</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>退还</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>正在加载实时汇率……</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>更改金额</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>使用奖励</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>在交易中包含质押奖励。</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>您必须参与链上治理。</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>将 TTL 设为</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>使用其他找零地址</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>开启高级模式以使用此功能。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>您必须先在“设置/应用设置/偏好设置”中启用高级模式！</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>正在检查交易……</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>这不是有效的 %1 地址。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>请在此处使用有效的 %1 地址！</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>暂无</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>您的日志已成功提交。&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>未知错误。请稍后再试。</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>日志文件已损坏。</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>提交日志文件时出错。</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>提交日志时出错。文件过大。请使用外部文件托管服务。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>如果您没有工单号，请先联系技术支持。</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>提交日志文件</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Tessaro support. Only do this if requested by the support team!</source>
        <translation>此表单会将您的调试日志提交给 Tessaro 技术支持。仅在支持团队要求时才这样做！</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>工单号：</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>在此输入您的工单号</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>描述（可选）：</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>在此输入问题描述</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>未找到工单号。</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>点击此处打开您的工单</translation>
    </message>
    <message>
        <source>The ticket could not be checked, so no log was sent. Please try again later.</source>
        <translation>无法核验工单，因此未发送日志。请稍后再试。</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>发送 NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>您真的确定要继续吗？</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>您正在签名二进制数据！点击此处将数据复制到剪贴板。</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>点击此处将数据复制到剪贴板！</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;您正在签名以下数据：</translation>
    </message>
    <message>
        <source>The message held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>该消息包含会隐藏或重排文本的字符；这些字符以 [U+...] 形式显示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;请输入以下钱包的密码&lt;/b&gt;：&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Requested by %1</source>
        <translation>请求方：%1</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>签名交易</translation>
    </message>
    <message>
        <source>The site receives the signed transaction and broadcasts it itself, whenever it chooses. Nothing is broadcast from Tessaro.</source>
        <translation>该网站将收到已签名的交易，并自行决定何时广播。Tessaro 不会广播任何内容。</translation>
    </message>
    <message>
        <source>The message is empty: the site asks for a signature over no data.</source>
        <translation>消息为空：该网站请求对空数据签名。</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Unknown exchange</source>
        <translation>未知交易所</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2（%1）</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Tessaro.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>请在您的 Tessaro 上确认或拒绝该交易。&lt;br&gt;以下交易数据供您参考：</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>兑换交易验证方：</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>合约地址</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>代币地址</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>链 ID</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>转出金额</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>为以下地址生成代币账户</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>委托给 DRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>治理</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>始终弃权</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>始终投不信任票</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>转账至</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>批准转账至</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收款人</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>注册地址</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>注销地址</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>委托给质押池</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>提取奖励</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>转入金额</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> 约</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>目标标签</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>代币 ID</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>交易中包含：</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>中继手续费</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>包含第三方提供的未知数据！</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas 上限</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas 价格</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>手续费</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>小费</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>账户创建费</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>押金</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>KYC 状态</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>您可能需要向 %1 提交更多信息。</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>最高手续费</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>报价有效期至</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Terms and Conditions&lt;/a&gt; &lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>我已阅读并理解 %1 的&lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;条款和条件&lt;/a&gt;&lt;br&gt;并明白 Tessaro 不承担任何责任。</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>The time an exchange offer has left, minutes:seconds.</extracomment>
        <translation>剩余 %1:%2</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 发送至 %3</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>我拒绝</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>我接受</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>This is not valid hex data!</source>
        <translation>这不是有效的十六进制数据！</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>签名消息</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>选择 %1 类型：</translation>
    </message>
    <message>
        <source>address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>十六进制数据</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>输入要签名的消息：</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>签名</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>消息签名</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>复制公钥</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>公钥：</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>复制签名</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>签名：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>固定手续费</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>已退役</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>即将退役</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>此钱包正忙于委托！请稍后再试！</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>此钱包已委托给所选质押池！</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>质押池详情</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>显示质押池 ID</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>哈希</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>显示质押池哈希</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>点击此处将值复制到剪贴板</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>固定费用</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>利润率</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>活跃质押</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>该池当前使用的质押量。该状态取自上一个纪元的快照。</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>承诺质押</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>退役日期</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>已委托钱包</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>钱包 ID</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>质押奖励</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>下次委托</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>下次委托的池 ID</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>此钱包已委托给该质押池！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>发送至</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>接收自</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>兑换为</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>兑换自</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>委托 DRep</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>已批准转账</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT 发送至</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT 接收自</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>此操作会将该交易标记为垃圾交易，并从交易列表中隐藏！确定吗？</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>交易详情</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>标记为非垃圾交易</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>标记为垃圾交易</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Downloading update...</source>
        <translation>正在下载更新……</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>正在准备更新……</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>应用程序已准备好更新。点击“确认”关闭应用程序。</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>请输入 PIN 以签名数据。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>此功能在仅查看模式下不可用！</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>钱包：%1</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>WalletConnect URL： </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>请在此输入 WalletConnect URL</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>请选择要用于 WalletConnect 的钱包：</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>货币： </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必选</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>继续之前，请扫描或粘贴 WalletConnect URL。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Disconnect first!</source>
        <translation>请先断开连接！</translation>
    </message>
    <message>
        <source>Not served by this wallet, left out: %1</source>
        <translation>此钱包不支持，已略去：%1</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnectLiability</name>
    <message>
        <source>Liability</source>
        <translation>责任</translation>
    </message>
    <message>
        <source>The Tessaro application is provided &quot;as is&quot;. To the fullest extent permitted by law, neither WalletConnect nor Tessaro makes any warranty, express or implied, including any implied warranty of merchantability, of fitness for a particular purpose or of non-infringement.&lt;br&gt;&lt;br&gt;Neither WalletConnect nor Tessaro nor its suppliers shall be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if they have been advised that such loss may occur.&lt;br&gt;&lt;br&gt;In this notice, consequential loss means any indirect loss, any real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whatever the legal ground.&lt;br&gt;&lt;br&gt;Some jurisdictions do not allow such exclusions or limitations, so they may not apply to you.</source>
        <translation>Tessaro 应用程序按“原样”提供。在法律允许的最大范围内，WalletConnect 和 Tessaro 均不作任何明示或默示的保证，包括对适销性、特定用途适用性或不侵权的任何默示保证。&lt;br&gt;&lt;br&gt;对于因使用或无法使用本应用程序及服务而给您或任何第三方造成的任何间接损失，WalletConnect、Tessaro 及其供应商均不承担责任，即使已被告知可能发生此类损失。&lt;br&gt;&lt;br&gt;本声明中的间接损失是指任何间接损失、任何实际或预期的利润、收益、收入、业务、商誉、机会、节省、声誉或使用上的损失，以及任何数据的丢失或损坏，无论其法律依据为何。&lt;br&gt;&lt;br&gt;某些司法管辖区不允许此类排除或限制，因此这些规定可能不适用于您。</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>我明白！</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>启用此功能前，您必须了解相关责任风险。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>所选钱包中金额过低！
请选择其他钱包，或先向此钱包发送资金。</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>目前没有购买 %1 的报价。</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>此钱包中的 %1 不足，无法作为来源使用。</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>您目前没有用于存放 %1 的钱包。
点击“%2”创建新钱包。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>选择钱包</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>OTHER</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>仅显示收藏</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>法币</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>涨跌</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>价值</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>按网络分组</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>货币 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>涨跌 </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>价值 </translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>在此输入以搜索货币……</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>我的资产组合</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>您的总价值</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>添加新钱包</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro 即将停止支持 EOS，并将在下一版本中移除！</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>network</source>
        <translation>网络</translation>
    </message>
</context>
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
        <translation>正在设置交易所</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>正在预装 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>你们的加密货币都归我们了</translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation>您的保管小伙伴 quorle</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>永远不会交出您的密钥</translation>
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
        <source>i&apos;m in it for the technology</source>
        <translation>我是为了技术才来的</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>准备好您的兰博基尼</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>轰隆隆</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>正在为下一步准备资金</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>正在下载整个区块链</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>请坚持 HODL</translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation>是我，Tessaro！</translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation>含有 Quennic</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>以区块链之名！</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>正在准备一个妙计……</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Tessaro&apos;</source>
        <translation>它读作“Tessaro”</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>解放你的加密货币</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>正在尝试 SCE 切到 AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>中央车站</translation>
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
        <translation>ozzo fennik</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>请稍候，正在倒带</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>只能运行一个应用程序实例！</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>初始化库时出现错误 %1</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Page %1/%2</source>
        <translation>第 %1/%2 页</translation>
    </message>
</context>
<context>
    <name>ReceiveNames</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>已复制！</translation>
    </message>
</context>
<context>
    <name>ReceiveSheet</name>
    <message>
        <source>To this address:</source>
        <translation>到此地址：</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>地址类型：</translation>
    </message>
</context>
<context>
    <name>RestoreSequence</name>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>您确定要恢复您的设备吗？</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR TESSARO!</source>
        <translation>这将删除您 TESSARO 上的所有数据！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm restoration on your Tessaro.</source>
        <translation>请在您的 Tessaro 上确认恢复。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>恢复成功</translation>
    </message>
    <message>
        <source>Your Tessaro was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>您的 Tessaro 已成功从备份恢复。&lt;br&gt;&lt;br&gt;请务必&lt;b&gt;使用本次恢复所用备份创建时的密码和 PIN&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are missing.</source>
        <translation>您的 Tessaro 在恢复过程中断开连接，因此无法得知备份恢复了多少。请连接并解锁 Tessaro，检查钱包列表，如缺少钱包请重新恢复。</translation>
    </message>
</context>
<context>
    <name>SendAddressField</name>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>地址包含空格！</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>点击此处删除空格！</translation>
    </message>
</context>
<context>
    <name>SendTargetWallet</name>
    <message>
        <source>Target wallet</source>
        <translation>目标钱包</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>添加新钱包</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>显示/隐藏货币</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>更新软件</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>重置所有警告</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>添加/修改自定义网络</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>添加/修改自定义代币</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>重命名设备</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>更改全局密码/PIN</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>恢复设备</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>格式化 SD 卡</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>备份设备</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>请留步</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>仅查看模式</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>移除备份</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>确定要重置所有“不再显示”的确认窗口吗？</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>更改全局 PIN 是一项敏感操作，需要固件与软件相互兼容。请更新您的固件。</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>更改全局 PIN 是一项敏感操作！</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>如果您忘记全局 PIN，或在加密过程中断开设备，您的所有钱包都将永久丢失！</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> 继续之前，请确认您已完成备份！</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>更改全局密码/PIN</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>更改设备名称</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Tessaro</source>
        <translation>请在您的 Tessaro 上确认新的设备名称</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>设备正在处理</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>正在读取 SD 卡……</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %n backups, are you sure you want to format (erase) it?</source>
        <translation>
            <numerusform>警告：此 SD 卡包含 %n 个备份，确定要格式化（清除）它吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>确定要格式化（清除）此 SD 卡吗？</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Tessaro.</source>
        <translation>请在您的 Tessaro 上确认格式化。</translation>
    </message>
    <message>
        <source>There are no backup pages to make.</source>
        <translation>没有需要生成的备份页面。</translation>
    </message>
    <message>
        <source>A backup page could not be drawn. Please start the backup again.</source>
        <translation>无法绘制备份页面。请重新开始备份。</translation>
    </message>
    <message>
        <source>A backup page could not be captured. Please start the backup again.</source>
        <translation>无法捕获备份页面。请重新开始备份。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>设备名称已成功更改。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>未检测到 SD 卡</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>获取备份时发生未知错误，请联系技术支持并提供以下信息：0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>SD 卡已成功格式化，现在可以用于备份。</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>Tessaro firmware (*.bin)</source>
        <translation>Tessaro 固件 (*.bin)</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>请查看您的设备以获取进一步说明。</translation>
    </message>
    <message>
        <source>Tessaro settings</source>
        <translation>Tessaro 设置</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>应用程序版本</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>设备固件</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>显示/隐藏货币</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>更新软件</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>重置所有警告</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>添加/修改自定义网络</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>添加/修改自定义代币</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>重命名设备</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>更改全局 PIN/密码</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>备份与恢复</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>备份设备</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>恢复设备</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>清除备份</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>格式化 SD 卡</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>开源软件许可证</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>请从左侧选择一项&lt;b&gt;设置&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows the old one.</source>
        <translation>您的 Tessaro 在重命名时断开连接，因此无法得知是否已采用新名称。连接并解锁后，设备列表会显示其名称；如显示旧名称，请重新命名。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot be known. Connect and unlock your Tessaro, then format the card again before you back up to it.</source>
        <translation>您的 Tessaro 在格式化 SD 卡时断开连接，因此无法得知卡是否已格式化。请连接并解锁 Tessaro，然后在备份到该卡之前重新格式化。</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>TSAmountValidator</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>Not an amount. Write it as %1.</source>
        <translation>这不是有效的金额。请按 %1 的格式输入。</translation>
    </message>
    <message>
        <source>This amount can be read two ways. Write it as %1.</source>
        <translation>此金额有两种理解方式。请按 %1 的格式输入。</translation>
    </message>
    <message>
        <source>Write the amount as %1.</source>
        <translation>请按 %1 的格式输入金额。</translation>
    </message>
    <message>
        <source>Whole numbers only.</source>
        <translation>仅限整数。</translation>
    </message>
    <message numerus="yes">
        <source>At most %n decimal places.</source>
        <translation>
            <numerusform>最多 %n 位小数。</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a digit before the decimal separator.</source>
        <translation>请在小数点前输入数字。</translation>
    </message>
    <message numerus="yes">
        <source>Too long: at most %n characters.</source>
        <translation>
            <numerusform>太长：最多 %n 个字符。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSApplication</name>
    <message>
        <source>Keeping your crypto fresh and your quorle in sync</source>
        <translation>让您的加密货币保持新鲜，让您的 quorle 保持同步</translation>
    </message>
</context>
<context>
    <name>TSBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>请按照设备上的说明继续备份。</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>备份名称</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>请为您的备份命名</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>备份失败，错误：%1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>备份成功</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Tessaro and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>备份已成功完成。请从 Tessaro 中取出 MicroSD 卡并存放在安全的地方。请记住，MicroSD 卡上加密的强度取决于您的密码/PIN 组合！</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>正在生成备份</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>请稍候…… </translation>
    </message>
    <message>
        <source>These backup pages could not be saved: %1</source>
        <translation>以下备份页面无法保存：%1</translation>
    </message>
    <message>
        <source>Backup not printed</source>
        <translation>备份未打印</translation>
    </message>
    <message>
        <source>The backup pages were not printed, so this backup is not on paper. Start the backup again to print it.</source>
        <translation>备份页面未打印，因此此备份没有纸质版本。请重新开始备份以打印。</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>备份已成功完成。</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>更新仅查看设备？</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>检测到仅查看设备。是否将其更新为与当前备份一致？</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>请输入仅查看模式的新密码。此密码将用于在仅查看模式下解锁您的设备。</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Tessaro has an SD card inserted.</source>
        <translation>将您的已加密钱包数据备份到 &lt;b&gt;SD 卡&lt;/b&gt;。备份前，请确保您的 Tessaro 已插入 SD 卡。</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>这&lt;b&gt;会&lt;/b&gt;将您的钱包标记为已备份。</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>将您的已加密钱包数据备份为一系列&lt;b&gt;二维码&lt;/b&gt;。打印后可存放在安全的地方。</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>这&lt;b&gt;不会&lt;/b&gt;将您的钱包标记为已备份。 </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>请选择文件夹</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the backup. The backup was not completed; back up again once your Tessaro is connected and unlocked.</source>
        <translation>您的 Tessaro 在备份过程中断开连接。备份未完成；请在 Tessaro 连接并解锁后重新备份。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after the backup: the backup was written to the MicroSD card. Please remove the card from the Tessaro and store it someplace safe.</source>
        <translation>您的 Tessaro 在备份后随即断开连接：备份已写入 MicroSD 卡。请从 Tessaro 中取出该卡并存放在安全的地方。</translation>
    </message>
</context>
<context>
    <name>TSComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>在此输入以搜索</translation>
    </message>
</context>
<context>
    <name>TSCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>未知 ID：0x</translation>
    </message>
</context>
<context>
    <name>TSCustomNetworksSettings</name>
    <message>
        <source>(modified)</source>
        <translation>（已修改）</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>（预定义）</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>正在编辑 %1</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>正在添加新的自定义网络</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>链 ID 不能为空！</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>链 ID 过大！</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>网络名称不能为空！</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>RPC URL 不能为空！</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>符号不能为空！</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>小数位数不能为空！</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>小数位数不能超过 77！</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>发生错误，请联系技术支持并提供以下信息：0x%1</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>具有此链 ID 的网络已存在！</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>RPC URL 无效！</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>链 ID 无效！RPC 返回的 ID 为 %1。</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>API 密钥无效！</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>警告：区块浏览器 URL 无效！将仅提供基本钱包信息。</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>网络已成功添加。</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>网络已成功更新。</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>移除 %1 网络</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>确定要移除此网络吗？这也会移除该网络上的所有自定义代币定义。</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>网络已成功移除。</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>网络设置已成功重置。</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>添加新的自定义网络</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>链 ID（必填）：</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>请在此输入链 ID，仅限数字，不含空格！</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>无法更改预定义网络的值</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>网络名称（必填）：</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>请在此输入网络名称</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>RPC URL（必填）：</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>留空以使用默认 RPC URL</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>请在此输入 RPC URL</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>符号（必填）：</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>请在此输入符号</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>请在此输入小数位数</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>区块浏览器 URL（可选）：</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>留空以使用默认区块浏览器 URL</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>请在此输入区块浏览器 URL</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>API 密钥（可选）：</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>如有 %1API 密钥，请在此输入</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>更新网络</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>保存网络</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>RPC host cannot be found!</source>
        <translation>找不到 RPC 主机！</translation>
    </message>
</context>
<context>
    <name>TSCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>合约地址</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>代币地址</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>这不是有效的 %1 %2。</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>未检测到钱包</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>正在添加新代币</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>正在编辑：%1</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>自定义代币定义</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>不支持此代币类型。</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>不存在此类型的钱包。</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>点击此处</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>代币已弃用！</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>此代币似乎已弃用、不再使用，或已迁移到自己的区块链！</translation>
    </message>
    <message>
        <source>for more information.</source>
        <translation>了解更多信息。</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>仍要继续吗？</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>请输入小数位数</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>小数位数无效</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>请输入全称</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>请输入简称</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>自定义代币已成功创建。</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>自定义代币已成功保存。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>确定要移除此代币吗？这不会影响代币余额，您以后随时可以重新添加。</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>代币已成功移除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>正在搜索新的代币定义……请稍候！</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>未找到新的自定义代币定义。</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>所选网络</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>选择代币类型</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>所选代币类型</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>选择代币</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>所选代币</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>添加新的自定义 %1 代币</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>请在此输入%1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>正在搜索符号信息……</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>正在搜索合约信息……</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>部分字段无法自动获取，请手动输入这些信息。</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>无法获取合约数据，请手动输入信息。</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>已从区块链自动获取以下信息：</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>不支持的代币类型。</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>全称：</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>简称 / 代码：</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>internal error TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>已存在！</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>已存在具有此合约地址的代币，名称为“%1”。

 是否改为启用它？</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>代币 %1 已启用</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>具有此合约地址的代币已存在！</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>代币 %1 未启用</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>同名代币已存在。</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>发生未知错误，请联系技术支持并提供以下信息：0x%1</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>请先选择网络</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>%1 网络不支持自动检测</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>保存代币</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>TSDataView</name>
    <message>
        <source>network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>合集名称： </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>合集 ID： </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this TSListView or it doesn&apos;t exists!</source>
        <translation>You haven&apos;t selected a delegate type for this TSListView or it doesn&apos;t exists!</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>这篇文章</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>此钱包的父钱包类型 %1 没有足够的资金来发送此代币。请向以下钱包发送一些 %2：</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>此钱包的父钱包类型 %1 没有足够的资金来发送此代币。请向以下钱包发送一些 %1：</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>更多信息请参阅 </translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>更多信息请参阅%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>没有可用的质押池！请稍后再试。</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>请在您的 Tessaro 上确认新的钱包名称</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>合集：%1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>暂无</translation>
    </message>
</context>
<context>
    <name>TSEULA</name>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
</context>
<context>
    <name>TSExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>请选择要导出的设置：</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>自定义代币</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>自定义网络</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>显示/隐藏的货币</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>仅查看设备</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>请至少选择一种要导出的设置类型</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>生成二维码</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>创建导出数据时出错。（DD %1）</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>设置文件已保存。</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>保存设置文件失败。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the export. No settings file was saved.</source>
        <translation>您的 Tessaro 在导出过程中断开连接。未保存任何设置文件。</translation>
    </message>
</context>
<context>
    <name>TSFiatCurrencies</name>
    <message>
        <source>Euro</source>
        <translation>欧元</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>美元</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>日元</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>人民币</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>俄罗斯卢布</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>瑞士法郎</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>澳大利亚元</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>加拿大元</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>印度卢比</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>港元</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>韩元</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>南非兰特</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>墨西哥比索</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>新加坡元</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>土耳其里拉</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>巴西雷亚尔</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>英镑</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>新西兰元</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>暂无</translation>
    </message>
</context>
<context>
    <name>TSImportSettings</name>
    <message>
        <source>Your settings were imported successfully!</source>
        <translation>您的设置已成功导入！</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>从文件恢复您导出的设置。</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>从一系列打印的二维码恢复您的设置。您需要使用摄像头或页面的照片。</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>可以导入以下设置：</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>自定义代币</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>自定义网络</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>显示/隐藏的货币</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>仅查看设备</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>导入文件不包含此类设置的数据</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>请将网络摄像头连接到您的电脑。请注意，连接网络摄像头后可能需要重新启动 Tessaro 应用程序。</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>已导入 %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>扫描或导入至少一张图像以查看缺失部分。</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>您需要扫描所有部分。这一部分仍然缺失。</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>正在导入数据……请稍候！</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>未检测到合适的数据</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>请至少选择一种要导入的设置类型</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>请输入仅查看设备的新密码。此密码将用于解锁您的仅查看设备。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>导入设置数据时出错。（文件 %1）</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>从图像加载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>请选择包含二维码的文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>图像文件 (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. Nothing was imported.</source>
        <translation>您的 Tessaro 在导入过程中断开连接。未导入任何内容。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. The import finished all the same: your settings were imported.</source>
        <translation>您的 Tessaro 在导入过程中断开连接。导入仍已完成：您的设置已导入。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected once the import had finished: your settings were imported.</source>
        <translation>您的 Tessaro 在导入完成后断开连接：您的设置已导入。</translation>
    </message>
    <message>
        <source>The view-only device was created; the lock screen lists it.</source>
        <translation>仅查看设备已创建；锁定屏幕中列出了它。</translation>
    </message>
    <message>
        <source>No view-only device was created.</source>
        <translation>未创建仅查看设备。</translation>
    </message>
    <message>
        <source>Whether the view-only device was created cannot be known: if the lock screen does not list it, import the file again once your Tessaro is connected and unlocked.</source>
        <translation>无法确定仅查看设备是否已创建：如果锁定屏幕中未列出它，请在 Tessaro 连接并解锁后重新导入该文件。</translation>
    </message>
</context>
<context>
    <name>TSLib</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - 已达到请求频率限制！</translation>
    </message>
    <message>
        <source>the service</source>
        <translation>该服务</translation>
    </message>
    <message>
        <source>, but it is too large to show</source>
        <translation>，但内容过大，无法显示</translation>
    </message>
    <message>
        <source>, but some records could not be read</source>
        <translation>，但部分记录无法读取</translation>
    </message>
</context>
<context>
    <name>TSLicences</name>
    <message>
        <source>OSS licenses</source>
        <translation>开源软件许可证</translation>
    </message>
</context>
<context>
    <name>TSNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>选择保存文件的文件夹</translation>
    </message>
</context>
<context>
    <name>TSPopup</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>更多信息</translation>
    </message>
</context>
<context>
    <name>TSPreferences</name>
    <message>
        <source>Select theme</source>
        <translation>选择主题</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>对比法币</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>AI 翻译</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>使用生物识别</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>始终使用</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>仅用于本次会话</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>清除并停用</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>当前不可用</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>请先更新固件</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>请在系统中设置</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>需要同意</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.&lt;/li&gt;    &lt;li&gt;This feature enhances security by allowing only you to access your stored credentials.&lt;/li&gt;    &lt;li&gt;You can disable biometric authentication at any time in your system settings or Tessaro Desktop Application.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>启用生物识别身份验证（例如 macOS 上的 Touch ID、Face ID 或 Windows 上的 Windows Hello），即表示您同意使用设备内置的生物识别安全功能来安全地存储和访问您的密码。&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;您的生物识别数据（指纹、面部识别）绝不会与我们共享，并安全地保存在您的设备上。&lt;/li&gt;    &lt;li&gt;此功能仅允许您本人访问已存储的凭据，从而增强安全性。&lt;/li&gt;    &lt;li&gt;您可以随时在系统设置或 Tessaro 桌面应用程序中停用生物识别身份验证。&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;继续操作即表示您确认并同意在此设备上使用生物识别身份验证来存储密码。</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>我不同意</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>这将清除当前所有受生物识别保护的已存储密码，并停用生物识别！&lt;br&gt;&lt;br&gt;确定吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>高级模式：</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>使用的 Bitcoin 地址类型</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Compatibility Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>在资产组合中显示无资金的货币：</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>将隐藏钱包计入余额：</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>自动检查更新：</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>启用 WalletConnect：</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>启用钱包名称查询：</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>在主屏幕显示横幅：</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>文字缩放比例：</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>缩放： </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>视为已接受所需的确认数：</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>确认数： </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>手续费超过以下数值时提醒我：</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>金额： </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>无操作自动登出时间：</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>分钟： </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>下次启动应用时记录事件：</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>选择日志文件夹：</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>打开日志文件夹：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Send log file to Tessaro support:</source>
        <translation>将日志文件发送给 Tessaro 技术支持：</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Upload log file to support</source>
        <translation>将日志文件上传给技术支持</translation>
    </message>
</context>
<context>
    <name>TSRemoveBackup</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>（未命名备份）</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>您真的确定要继续吗？&lt;br&gt;&lt;br&gt;此操作无法撤销！</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Tessaro.</source>
        <translation>请在您的 Tessaro 上确认移除备份。</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>无法删除以下备份：</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>所有选中的备份已成功清除。</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>已在您的设备上取消该操作。</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>移除备份失败。</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>缺少 SD 卡</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>未检测到 SD 卡。</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>读取 MicroSD 卡失败！</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>读取 MicroSD 卡不成功，这可能意味着卡已损坏，或插入不正确。</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>请选择要清除的备份：</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>未找到备份。</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>正在加载备份……</translation>
    </message>
    <message numerus="yes">
        <source>Erase %1 of %n backup(s)</source>
        <translation>
            <numerusform>清除 %1 个备份（共 %n 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>清除选择</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups: all selected backups were erased.</source>
        <translation>您的 Tessaro 在删除备份后随即断开连接：所有选中的备份均已删除。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after the erase was cancelled on it: no backup was erased.</source>
        <translation>您的 Tessaro 在设备上取消删除后断开连接：未删除任何备份。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups.</source>
        <translation>您的 Tessaro 在删除备份后随即断开连接。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it failed to erase the backups. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>您的 Tessaro 在删除备份失败后断开连接。连接并解锁后，备份列表会显示哪些备份仍在卡上。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the backups, so which of them were erased cannot be known. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>您的 Tessaro 在删除备份时断开连接，因此无法得知哪些备份已删除。连接并解锁后，备份列表会显示哪些备份仍在卡上。</translation>
    </message>
</context>
<context>
    <name>TSRestore</name>
    <message>
        <source>SD Card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Tessaro has an SD card inserted.</source>
        <translation>从 SD 卡恢复您的钱包数据。恢复前，请确保您的 Tessaro 已插入 SD 卡。</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Tessaro will be erased!</source>
        <translation>&lt;b&gt;警告：&lt;/b&gt;您 Tessaro 上的所有数据都将被清除！</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>从一系列打印的二维码恢复您的钱包数据。您需要使用摄像头或页面的照片。</translation>
    </message>
</context>
<context>
    <name>TSSearch</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>大写锁定已开启</translation>
    </message>
</context>
<context>
    <name>TSShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>核心货币</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>核心 Ethereum 代币</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Ethereum 自定义代币</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Ethereum 测试自定义代币</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Polygon 自定义代币</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Polygon 测试自定义代币</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>BNB Smart Chain 自定义代币</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>BNB Smart Chain 测试自定义代币</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Huobi 自定义代币</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Huobi 测试自定义代币</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Fantom 自定义代币</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Fantom 测试自定义代币</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Cronos 自定义代币</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Cronos 测试自定义代币</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Avalanche C-Chain 自定义代币</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Avalanche C-Chain 测试自定义代币</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>BNB Beacon Chain 自定义代币</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>BNB Beacon Chain 测试自定义代币</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Cardano 自定义代币</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Cardano 测试自定义代币</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Solana 自定义代币</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Solana 测试自定义代币</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Velas 自定义代币</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Velas 测试自定义代币</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Velas Native 自定义代币</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Velas Native 测试自定义代币</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Tron 自定义代币</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Tron 测试自定义代币</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>自定义网络</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>自定义网络代币</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>在此输入以搜索货币……</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>您必须先停用 %1 代币！</translation>
    </message>
</context>
<context>
    <name>TSTextEdit</name>
    <message>
        <source>Cut %1</source>
        <translation>剪切 %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>粘贴 %1</translation>
    </message>
</context>
<context>
    <name>TSTextInput</name>
    <message>
        <source>Cut %1</source>
        <translation>剪切 %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>粘贴 %1</translation>
    </message>
</context>
<context>
    <name>TSThemes</name>
    <message>
        <source>Classic Mode</source>
        <translation>经典模式</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>浅色模式</translation>
    </message>
</context>
<context>
    <name>TSUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>当前设备固件：%1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>检查固件更新</translation>
    </message>
</context>
<context>
    <name>TSUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>当前应用程序版本：%1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>检查软件更新</translation>
    </message>
</context>
<context>
    <name>TSValueFiat</name>
    <message>
        <source>N/A</source>
        <translation>暂无</translation>
    </message>
</context>
<context>
    <name>TSViewOnly</name>
    <message>
        <source>Create, update or remove Tessaro View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Tessaro device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Tessaro device.</source>
        <translation>创建、更新或移除 Tessaro 仅查看设备。&lt;br&gt;&lt;br&gt;此选项让您无需连接实际的 Tessaro 设备即可查看所有加密货币钱包（功能有限，见下文）。&lt;br&gt;&lt;br&gt;此操作只会复制公开的钱包地址。私钥将安全地保留在您的 Tessaro 设备上。</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>仅查看模式功能：</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>资产组合</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>我的 NFT</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>仅查看</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>添加钱包</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>更新仅查看设备</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>创建仅查看设备</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>请输入仅查看设备的新密码。此密码将用于解锁您的仅查看设备。</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>移除仅查看设备</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>移除仅查看设备时出错。错误代码：%1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>设备已移除</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>仅查看设备已移除。</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>您确定要移除仅查看设备吗？</translation>
    </message>
</context>
<context>
    <name>TSWalletConnect</name>
    <message>
        <source>The device signed for another account than the wallet&apos;s. Nothing was sent: the site was told that the request failed.</source>
        <translation>设备签名所用的账户并非该钱包的账户。未发送任何内容：已告知网站该请求失败。</translation>
    </message>
    <message>
        <source>The site no longer waits for this answer. Nothing was sent.</source>
        <translation>网站已不再等待此回复。未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>TSWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>您必须启用高级模式才能使用此功能。</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>打开偏好设置</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>发送 NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>请仅发送到 %1 地址！&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>包含第三方提供的未知数据。</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>包含第三方提供的自定义指令。</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>来源池 ID：
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>目标池名称：
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>目标池 ID：
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>发送至</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>接收方（%1）</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>资金不足以完成此交易。</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>注销前必须先提取奖励！</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>您正在批准将 %1 从 %3 网络转账到 %2 网络</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>您正在将 %1 从 %3 网络转账到 %2 网络</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>警告： </translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;批准会授予第三方访问您资金的权限！ </translation>
    </message>
    <message>
        <source>The site&apos;s name or address held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>网站名称或地址包含会隐藏或重排文本的字符；这些字符以 [U+...] 形式显示。</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>请输入目标地址！</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>不支持此地址类型。</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>目标标签不能大于 4294967295！</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple 不允许发送到来源地址！</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>请输入金额。</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>至少需要 1 %1 的手续费。</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>这不是有效的 %1 地址。</translation>
    </message>
    <message>
        <source>This address holds an invisible character.</source>
        <translation>此地址包含不可见字符。</translation>
    </message>
    <message>
        <source>The network fee could not be determined, so no transaction can be made yet. Please try again in a moment.</source>
        <translation>无法确定网络手续费，因此暂时无法进行交易。请稍后再试。</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>您在 %1 上的 %3 不足以支付手续费。您拥有：%2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>您的 %1 不足以支付此交易。</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>您正在向一个空的 %1 账户发送，至少需要发送 %2 %1</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>无法创建钱包</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>目标钱包不存在。您发送的资金不足以支付创建目标钱包的费用！请至少发送 %1 %2。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>无法创建代币钱包</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>目标代币钱包不存在。您的 %2 钱包中没有足够的资金支付创建目标代币钱包的费用！这将花费 %1 %2。</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>创建代币钱包？</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>目标代币钱包不存在。是否支付创建目标代币钱包的费用？这将额外花费 %1 %2。</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>目标代币钱包不存在且无法创建，因为您输入的目标是代币地址。</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>您正在尝试向一个不存在的账户发送。 </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>是否要创建它？</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>是否支付其创建费用？这将额外花费 %1 %2。</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>是否自动从最终总额中扣除 %1 %2 的账户创建费？&lt;br&gt;&lt;br&gt;最终发送金额将为：&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>发送这么多将只剩下 %1 %2，不足以支付 %3 %2 的创建费。</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>创建账户？</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>发生意外错误。错误代码：%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>无法连接网络服务或其返回了无效响应。请查看我们的服务器状态页面了解详情，如经常发生，请联系技术支持。</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>发生意外错误。错误代码：TE_%1</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>交易所提供了一个未激活账户，其最低金额过低，无法创建该账户。请联系其客服并提供以下信息：Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>交易手续费过高！</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>手续费异常</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>您提交的交易手续费低于建议范围，交易可能会被网络拒绝。确定要继续吗？</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>您提交的交易手续费远高于建议范围。使用较低的手续费交易很可能也会成功。确定要继续吗？</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>您即将发送全部资金。之后您将无法再从此钱包发送代币（支付手续费）。是否继续？</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>此钱包中的总金额过低，无法执行此操作！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>继续操作将导致您的钱包无法使用奖励。请保留一些 ADA 以维持访问。</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>兑换交易</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Tessaro.</source>
        <translation>请确认兑换交易的详情正确无误。交易所提供的信息将在您的 Tessaro 上进行加密验证。</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>交易超时。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>交易正在发送到区块链。请稍候……</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>原交易已确认，无法加速！</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>加速手续费过低！</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the transaction. Nothing was sent.</source>
        <translation>您的 Tessaro 在交易过程中断开连接。未发送任何内容。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>交易发送成功！</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>需要 KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>此交易被交易所暂扣。交易所要求您提交个人信息以验证身份。&lt;br&gt;&lt;br&gt;请发送一封包含以下信息的电子邮件：&lt;br&gt;&lt;br&gt;&lt;b&gt;交易 ID&lt;/b&gt;：%1&lt;br&gt;&lt;br&gt;&lt;b&gt;收件人&lt;/b&gt;：%2&lt;br&gt;&lt;br&gt;交易所工作人员将与您联系。</translation>
    </message>
    <message>
        <source>This address holds the character %1, which no address has.</source>
        <translation>此地址包含字符 %1，任何地址都不含此字符。</translation>
    </message>
    <message>
        <source>The address carries the destination tag %1, not %2.</source>
        <translation>该地址自带目标标签 %1，而不是 %2。</translation>
    </message>
    <message>
        <source>The address carries no destination tag, not %1.</source>
        <translation>该地址不带目标标签，而不是 %1。</translation>
    </message>
    <message>
        <source>The address was taken from the payment link.</source>
        <translation>已从付款链接中取出地址。</translation>
    </message>
    <message>
        <source>The address was taken from the payment link; its other parts were not: %1.</source>
        <translation>已从付款链接中取出地址；其其他部分未被采用：%1。</translation>
    </message>
    <message>
        <source>This payment link is not for %1: it cannot be paid from here.</source>
        <translation>此付款链接不适用于 %1：无法在此处支付。</translation>
    </message>
    <message>
        <source>This payment link asks for more than a payment to an address (%1): it cannot be paid from here.</source>
        <translation>此付款链接要求的不只是向某个地址付款（%1）：无法在此处支付。</translation>
    </message>
    <message>
        <source>This payment link holds no address that can be read.</source>
        <translation>此付款链接不含可读取的地址。</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>签名交易</translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</source>
        <translation>您正在通过 &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; 转账资金，URL 为 &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; asks for a signed transaction, which it broadcasts itself, whenever it chooses: Tessaro broadcasts nothing.</source>
        <translation>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt;（URL 为 &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;）请求一笔已签名的交易，由网站自行决定何时广播：Tessaro 不会广播任何内容。</translation>
    </message>
    <message>
        <source>Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.</source>
        <translation>Gas 上限和 Gas 价格来自 %1，建议您保留预设值。</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1, we suggest you leave it as it is preset. %1 set no gas price: Tessaro&apos;s is used.</source>
        <translation>Gas 上限来自 %1，建议您保留预设值。%1 未设置 Gas 价格：使用 Tessaro 的 Gas 价格。</translation>
    </message>
    <message>
        <source>Gas price was obtained from %1, we suggest you leave it as it is preset. %1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>Gas 价格来自 %1，建议您保留预设值。%1 未设置 Gas 上限：使用 Tessaro 的 Gas 上限。</translation>
    </message>
    <message>
        <source>%1 set no gas limit or gas price: Tessaro&apos;s are used.</source>
        <translation>%1 未设置 Gas 上限和 Gas 价格：使用 Tessaro 的设置。</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee.</source>
        <translation>%1 设置了每单位 Gas %2 Gwei 的最高费用和 %3 Gwei 的优先费用（EIP-1559 交易），将按其设置签名；Gas 价格即该最高费用。</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1 as well.</source>
        <translation>Gas 上限同样来自 %1。</translation>
    </message>
    <message>
        <source>%1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>%1 未设置 Gas 上限：使用 Tessaro 的 Gas 上限。</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>此交易将花费 %1 的手续费！确定要继续吗？</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, and the priority fee is signed as it set it.</source>
        <translation>%1 设置了每单位 Gas %2 Gwei 的最高费用和 %3 Gwei 的优先费用（EIP-1559 交易）；您将最高费用改为 %4 Gwei，优先费用按其设置签名。</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, below that priority fee, so the priority fee signed is %4 Gwei too: it cannot be more than the max fee.</source>
        <translation>%1 设置了每单位 Gas %2 Gwei 的最高费用和 %3 Gwei 的优先费用（EIP-1559 交易）；您将最高费用改为 %4 Gwei，低于该优先费用，因此签名的优先费用也是 %4 Gwei：优先费用不能高于最高费用。</translation>
    </message>
    <message>
        <source>%1 set a gas limit of %2, above the %3 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price.</source>
        <translation>%1 设置的 Gas 上限为 %2，超过了以太坊上一笔交易可用的 %3：请核对，因为费用可能达到该上限乘以 Gas 价格。</translation>
    </message>
    <message>
        <source>%1 asked for an EIP-1559 transaction and set no fees: Tessaro&apos;s gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays.</source>
        <translation>%1 请求一笔 EIP-1559 交易但未设置费用：Tessaro 的 Gas 价格同时作为其最高费用和优先费用签名，花费与按该价格的传统交易相同。</translation>
    </message>
    <message>
        <source>Sends %1 %2 to %3.</source>
        <translation>向 %3 发送 %1 %2。</translation>
    </message>
    <message>
        <source>Memo: %1</source>
        <translation>备注：%1</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>最高手续费</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>预估手续费</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>手续费</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>需要额外资金：</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>目前发送 Cardano（代币）需要在交易中包含 %1。这是 Cardano 协议的要求。</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>中继手续费： </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>由于 %1 区块链的特性，交易手续费可能随每个区块变化。</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsAmounts</name>
    <message>
        <source>From amount (%1)</source>
        <translation>转出金额（%1）</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>代币 ID</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>代币地址</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>金额（%1）</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>兑换 ID</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>点击此处复制兑换 ID</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>点击此处复制交易 ID</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>转入金额%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> 约</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>点击添加缺失的代币定义</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsExtras</name>
    <message>
        <source>Contract address</source>
        <translation>合约地址</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>交易手续费（%1）</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>包含未知数据！</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>已确认的交易</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>已拒绝的交易</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>待处理的交易</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>您正在尝试复制 Tessaro 赏金钱包的地址。请勿向此地址发送资金！</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>这是 TESSARO 赏金钱包。请勿向此地址发送资金： </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收款人</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>质押池</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>合约地址</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsStatus</name>
    <message>
        <source>Confirmations: </source>
        <translation>确认数： </translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>加速 %1 交易</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>垃圾交易</translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>支付更高手续费以加速交易</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>点击此处复制交易 ID</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>接收方交易 ID</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>发送方交易 ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已复制！</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>此货币每笔交易的固定手续费为 %1 %2。</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas 价格</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>交易小费</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>交易手续费</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>开启高级模式以使用此功能。</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>切换为手动手续费</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>暂无</translation>
    </message>
</context>
<context>
    <name>TransactionStatusMarks</name>
    <message>
        <source>Transaction was rejected</source>
        <translation>交易已被拒绝</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>交易待处理</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>支付更高手续费以加速交易</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>加速 %1 交易</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>交易列表</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>点击显示交易</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>此钱包类型无法显示交易记录，但仍可发送、接收和查看余额。%1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>点击此处了解更多。</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>交易列表由 %1 提供</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>兑换进行中</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>%1 兑换进行中</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>已将 %1 兑换为 %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>兑换已退款</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>%1 兑换已退款</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>点击此处 - 兑换需要验证</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>已发送代币</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>已接收代币</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>注册地址</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>注销地址</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>委托给质押池</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep 操作</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>已批准转账</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>已发送 NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>已接收 NFT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>此交易被交易所暂扣。交易所要求您提交个人信息以验证身份。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;交易 ID&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>需要 KYC</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>请发送一封包含以下信息的电子邮件：</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;收件人&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>交易所工作人员会与您联系。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>缺少自定义代币定义</translation>
    </message>
</context>
<context>
    <name>TransactionsListRowExpanded</name>
    <message>
        <source>Show Details</source>
        <translation>显示详情</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>手续费</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Tessaro.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Tessaro crypto wallet. Tessaro has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>感谢您购买 Tessaro。&lt;br&gt;&lt;br&gt;本教程将向您介绍 Tessaro 加密钱包的基本安全要求。Tessaro 拥有众多安全功能，其中最基本的是&lt;b&gt;全局&lt;/b&gt;密码和 PIN。此密码和 PIN 用于锁定/加密整个设备。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>请务必选择一个足够长且安全的密码和 PIN 组合。两者共同确保您的所有加密钱包受到保护。&lt;br&gt;&lt;br&gt;为提高安全性，您还可以为每个钱包单独设置额外的密码和 PIN。只有正确输入设备密码和 PIN（以及可选的钱包密码和 PIN）后，您才能访问您的加密钱包。&lt;br&gt;&lt;br&gt;&lt;b&gt;请务必为设备和钱包选择安全的密码和 PIN，并牢记它们！&lt;br&gt;&lt;br&gt;没有它们将无法恢复！&lt;br&gt;&lt;/b&gt;&lt;br&gt;有关密码和 PIN 的建议，请&lt;a href=&quot;%1&quot;&gt;点击此处&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>设置全局密码和 PIN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>您断开了正在配置的设备。</translation>
    </message>
</context>
<context>
    <name>UnlockedFrame</name>
    <message>
        <source>Click here to view all transactions</source>
        <translation>点击此处查看所有交易</translation>
    </message>
    <message>
        <source>Hide transaction list</source>
        <translation>隐藏交易列表</translation>
    </message>
    <message>
        <source>Show transaction list</source>
        <translation>显示交易列表</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>已备份？</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>继续之前，您应确认您的备份是最新的。</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>您的固件已是最新版本。</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>请查看您的设备以获取进一步说明。</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>更新状态：%1</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>您的软件已是最新版本。</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>更新状态：%1</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>固件已更新</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>您的设备现已更新。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>您正尝试从网页打开 WalletConnect 链接，但仍有未完成的工作处于打开状态。是否关闭活动窗口并启动 WalletConnect？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.</source>
        <translation>另一个网站请求连接。同一时间只能连接一个网站：请拒绝它，或让它的链接等待，直到与已连接网站的会话结束。</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Let it wait</source>
        <translation>让它等待</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the firmware update, so the update did not finish. Connect and unlock your Tessaro, then start the update again.</source>
        <translation>您的 Tessaro 在固件更新过程中断开连接，因此更新未完成。请连接并解锁您的 Tessaro，然后重新开始更新。</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>点击此处编辑钱包名称</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>点击此处复制账户名称</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>点击此处复制地址</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>此钱包中的资金不足，无法执行此操作</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>钱包菜单</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>复制账户名称</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>远程服务器不支持所提议的钱包</translation>
    </message>
    <message>
        <source>Connection request asks for a method this wallet does not support</source>
        <translation>连接请求要求使用此钱包不支持的方法</translation>
    </message>
    <message>
        <source>Connection request asks for an event this wallet does not support</source>
        <translation>连接请求要求使用此钱包不支持的事件</translation>
    </message>
    <message>
        <source>Connection request is malformed</source>
        <translation>连接请求格式错误</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>所需货币 %1 未启用</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>没有所需货币 %1 的钱包</translation>
    </message>
    <message>
        <source>The site did not receive the answer: the relay could not be reached in time.</source>
        <translation>网站未收到回复：未能及时连接到中继。</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>连接请求包含未知货币</translation>
    </message>
    <message>
        <source>Connection request names no currency this wallet holds</source>
        <translation>连接请求未指定此钱包持有的任何货币</translation>
    </message>
    <message>
        <source>The connection request has expired. Open a new link from the site.</source>
        <translation>连接请求已过期。请从网站打开新链接。</translation>
    </message>
    <message>
        <source>The site was not told that the session ended: the relay could not be reached. End the session on the site too.</source>
        <translation>未能告知网站会话已结束：无法连接到中继。请同时在网站上结束会话。</translation>
    </message>
    <message>
        <source>While the wallet was locked it asked for %1, which was refused: the site was told that the wallet is locked.</source>
        <translation>钱包锁定期间，该网站请求了 %1，已被拒绝：已告知该网站钱包处于锁定状态。</translation>
    </message>
    <message>
        <source>Its request expired before it was answered. The site was told so.</source>
        <translation>其请求在得到答复前已过期。已告知该网站。</translation>
    </message>
    <message>
        <source>The session with the site has expired. Open a new link from the site to connect again.</source>
        <translation>与该网站的会话已过期。请从网站打开新链接以重新连接。</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>The site sent a message larger than any request, and the connection was closed.</source>
        <translation>网站发送的消息超过了任何请求的大小，连接已关闭。</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>类型：%1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称：%1</translation>
    </message>
    <message>
        <source>Chain ID: %1</source>
        <translation>链 ID：%1</translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation>合约：%1</translation>
    </message>
    <message>
        <source>Error decoding transaction data</source>
        <translation>解码交易数据时出错</translation>
    </message>
    <message>
        <source>It asked to sign typed data holding a list (%1), which this wallet cannot sign. The site was told so.</source>
        <translation>该网站请求签名包含列表（%1）的类型化数据，此钱包无法签名。已告知该网站。</translation>
    </message>
    <message>
        <source>It asked to send a token call that also sends %1 of its own, which this wallet cannot sign. The site was told so.</source>
        <translation>该网站请求发送一个同时发送其自身 %1 的代币调用，此钱包无法签名。已告知该网站。</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>发送方：%1</translation>
    </message>
    <message>
        <source>To: a new contract</source>
        <translation>接收方：新合约</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>接收方：%1</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>金额：%1</translation>
    </message>
    <message numerus="yes">
        <source>Call data: %n bytes</source>
        <translation>
            <numerusform>调用数据：%n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>Transaction: %1</source>
        <translation>交易：%1</translation>
    </message>
    <message>
        <source>It asked to sign typed data nested deeper than %1 levels, which this wallet cannot sign. The site was told so.</source>
        <translation>该网站请求签名嵌套超过 %1 层的类型化数据，此钱包无法签名。已告知该网站。</translation>
    </message>
    <message>
        <source>It asked to create a contract (a transaction with no recipient), which this wallet does not do. The site was told so.</source>
        <translation>该网站请求创建合约（没有收款方的交易），本钱包不支持此操作。已告知该网站。</translation>
    </message>
    <message>
        <source>It asked to sign a message that is not text, which this wallet cannot read. The site was told so.</source>
        <translation>该网站请求签名一条不是文本的消息，本钱包无法读取。已告知该网站。</translation>
    </message>
    <message>
        <source>It sent a transaction whose &quot;%1&quot; this wallet cannot read, so nothing was signed. The site was told so.</source>
        <translation>该网站发送的交易中“%1”本钱包无法读取，因此未签名任何内容。已告知该网站。</translation>
    </message>
    <message>
        <source>It sent a transaction of type %1, which this wallet does not sign. The site was told so.</source>
        <translation>该网站发送了类型为 %1 的交易，本钱包不签名此类交易。已告知该网站。</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction whose instruction %1 has %2 in its data, which is not a byte. The site was told so.</source>
        <translation>该网站请求签名一笔 Solana 交易，其指令 %1 的数据中含有 %2，这不是一个字节。已告知该网站。</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature that has %1 in it, which is not a byte. The site was told so.</source>
        <translation>该网站请求签名一笔 Solana 交易，其中一个签名含有 %1，这不是一个字节。已告知该网站。</translation>
    </message>
    <message>
        <source>It asked to sign a Tron transaction whose txID (%1) is not the hash of its raw data, which this wallet does not sign. The site was told so.</source>
        <translation>该网站请求签名一笔 Tron 交易，其 txID（%1）不是其原始数据的哈希，本钱包不签名此类交易。已告知该网站。</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>不是文本</translation>
    </message>
    <message>
        <source>It sent a transaction with an access list, which this wallet cannot sign, so nothing was signed. The site was told so.</source>
        <translation>该网站发送了一笔带有访问列表的交易，本钱包无法签名，因此未签名任何内容。已告知该网站。</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature of %1 bytes, where a signature is %2. The site was told so.</source>
        <translation>该网站请求签名一笔 Solana 交易，其中一个签名为 %1 字节，而签名应为 %2 字节。已告知该网站。</translation>
    </message>
</context>
<context>
    <name>WalletConnectCamera</name>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>请将网络摄像头连接到您的电脑，或在下方复制/粘贴 WalletConnect URL。请注意，连接网络摄像头后可能需要重新启动 Tessaro 应用程序。</translation>
    </message>
</context>
<context>
    <name>WalletConnectRequests</name>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>您必须为每种必选货币至少选择一个钱包！</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>您必须为 %1 至少选择一个钱包！</translation>
    </message>
    <message>
        <source>You must select at least one wallet!</source>
        <translation>您必须至少选择一个钱包！</translation>
    </message>
    <message>
        <source>Error generating transaction! Please try again!</source>
        <translation>生成交易时出错！请重试！</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>收到 WalletConnect 批准请求。</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>收到 WalletConnect 交易请求。</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>请在应用程序中继续。</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>非标准登录！</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>这是标准消息，但针对的是其他域名！除非您清楚自己在做什么，否则请勿继续，这可能是诈骗！</translation>
    </message>
    <message>
        <source>Nothing was sent to the site.</source>
        <translation>未向网站发送任何内容。</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>正在批准</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Tessaro!</source>
        <translation>请在 Tessaro 中批准对您钱包的访问！</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>已验证 - 域名匹配</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>警告 - 域名不匹配！！！</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>警告 - 已知恶意网站！！！</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>收到 WalletConnect 签名请求。</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>交易生成成功！</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Action was cancelled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>数据签名成功。</translation>
    </message>
    <message>
        <source>WalletConnect request refused.</source>
        <translation>已拒绝 WalletConnect 请求。</translation>
    </message>
    <message>
        <source>The site&apos;s signed transaction was broadcast:</source>
        <translation>该网站已签名的交易已广播：</translation>
    </message>
    <message>
        <source>The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro.</source>
        <translation>交易已签名并交给网站，由网站自行广播。Tessaro 未广播任何内容。</translation>
    </message>
    <message>
        <source>Its session ended before its request was answered. Nothing was signed.</source>
        <translation>其会话在请求得到答复之前已结束。未签署任何内容。</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the site&apos;s message. Nothing was signed.</source>
        <translation>您的 Tessaro 在签名网站的消息时断开连接。未签名任何内容。</translation>
    </message>
</context>
<context>
    <name>WalletConnectSiteInfo</name>
    <message>
        <source>Site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Hidden or reordering characters of the site shown as [U+...]</source>
        <translation>网站中会隐藏或重排文本的字符以 [U+...] 形式显示</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
</context>
<context>
    <name>WalletConnectStages</name>
    <message>
        <source>ERROR: This URL is expired or invalid! </source>
        <translation>错误：此 URL 已过期或无效！ </translation>
    </message>
    <message>
        <source>Refresh your client app, to get new URL (QR code)!</source>
        <translation>请刷新您的客户端应用以获取新的 URL（二维码）！</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>无法连接 WalletConnect，URL 错误或已过期！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>网站检查结果为 %1&lt;br&gt;确定要继续吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WalletConnectWalletRow</name>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>使用 v1 WalletConnect 协议时只能选择一种货币！</translation>
    </message>
</context>
<context>
    <name>WalletRevealMenu</name>
    <message>
        <source>Reveal private key</source>
        <translation>显示私钥</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>显示此钱包的私钥会将其永久标记为不安全。为获得最高安全性，我们建议创建一个新的安全钱包。</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>钱包密码：</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>要显示此钱包的私钥，您需要输入其密码。</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>显示钱包私钥</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet.</source>
        <translation>请在您的 Tessaro 上输入钱包 PIN 以显示钱包私钥。</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>需要在设备上操作</translation>
    </message>
</context>
<context>
    <name>WalletSubMenuLines</name>
    <message>
        <source>Manage NFTs</source>
        <translation>管理 NFT</translation>
    </message>
    <message>
        <source>Enable %1 wallet to enable this button</source>
        <translation>启用 %1 钱包以使用此按钮</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>质押（无可用 Shelley 资金）</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>质押（忙碌中）</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>质押</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>质押池详情</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>委托</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>没有可用的质押池！请稍后再试。</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>您必须先提取奖励。</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>提取奖励</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>此钱包的父钱包类型 %1 没有足够的资金来发送此代币。请向以下钱包发送一些 %1：</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>更多信息请参阅%1</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>这篇文章</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>治理</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>弃权</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ 弃权</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>您必须先注册质押地址。</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>不信任投票</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ 不信任投票</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ 委托给 DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>委托给 DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>DRep 详情</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>打开父钱包</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>启用 %1 以使用此按钮</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>复制到网络</translation>
    </message>
    <message>
        <source>Copy to type</source>
        <translation>复制到类型</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>您必须先在“设置/偏好设置”中启用 WalletConnect！</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>开启 WalletConnect 以使用此功能。</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>钱包密码</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>正在更改 %1 的钱包密码
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>交易列表</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>显示钱包</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>隐藏钱包</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>确定要隐藏此钱包吗？</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>立即保护</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>重命名钱包</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>签名消息</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>您的固件过旧，应立即更新！</translation>
    </message>
    <message>
        <source>The message is not valid hex data: it must be pairs of hex digits, optionally after &quot;0x&quot; and with blanks between the pairs.</source>
        <translation>该消息不是有效的十六进制数据：必须由成对的十六进制数字组成，可选择以“0x”开头，各对之间可有空格。</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>钱包密码：</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>要使用此钱包签名消息，您需要输入其密码。</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to sign the data.</source>
        <translation>请在您的 Tessaro 上输入钱包 PIN 以签名数据。</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>显示私钥</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>验证钱包</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>钱包密码： </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>输入密码以验证钱包密码和 PIN 是否正确。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>钱包地址：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>钱包名称：%2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>请在您的 Tessaro 上输入钱包 PIN，以验证钱包的密码和 PIN。</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>钱包 PIN 和钱包密码均正确。</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>检测代币</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>自定义代币定义</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>未找到此钱包的新自定义代币定义。</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> 除非您有备份，否则此操作无法撤销！</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>您真的确定要删除此钱包吗？</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>要删除此钱包，您需要输入其密码</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to erase the wallet.</source>
        <translation>请在您的 Tessaro 上输入钱包 PIN 以删除钱包。</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>删除此钱包还意味着您将无法访问与以下钱包关联的任何 %1 代币：</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the verification, so the wallet password and PIN were not checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected and unlocked.</source>
        <translation>您的 Tessaro 在验证过程中断开连接，因此未检查钱包密码和 PIN。设备上没有任何更改；请在 Tessaro 连接并解锁后重新验证钱包。</translation>
    </message>
    <message>
        <source>Your Tessaro did not hide the wallet: it is shown as before.</source>
        <translation>您的 Tessaro 未隐藏该钱包：钱包仍照常显示。</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the wallet again: it stays hidden.</source>
        <translation>您的 Tessaro 未重新显示该钱包：钱包仍处于隐藏状态。</translation>
    </message>
</context>
<context>
    <name>WalletTexts</name>
    <message>
        <source>N/A</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>质押奖励金额： </translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>质押已重新委托给 ID 为 %1 的质押池</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>质押已委托给 ID 为 %1 的质押池</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>要使用奖励，您必须执行“质押-&gt;治理”操作！</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>已委托给 DRep ID %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>Byron 类型输入中有 %1 ADA——这部分金额不计入委托奖励。您可以将所有资金发送到 Shelley 类型地址来修复。</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>此钱包</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>安全！</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>不安全！</translation>
    </message>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>正在获取兑换数据，请稍候……</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>%1 没有可用的交易对</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>您正在尝试复制 Tessaro 赏金钱包的地址。请勿向此地址发送资金！</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>这是 TESSARO 赏金钱包。请勿向此地址发送资金： </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>已复制！</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <source>The balance could not be refreshed since %1: it may no longer be current.</source>
        <translation>自 %1 起无法刷新余额：该余额可能已不是最新。</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>此钱包中的资金不足，无法执行此操作</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>此货币没有可用的法币兑换，而且您的余额不足以进行兑换。</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>复制账户名称</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>钱包菜单</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>仅查看模式</translation>
    </message>
</context>
</TS>
