<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Conferma il nuovo nome del portafoglio sul tuo Tessaro</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>The wallet is no longer in the list: its name was not changed.</source>
        <translation>Il portafoglio non è più nell&apos;elenco: il suo nome non è stato modificato.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Informazioni del portafoglio modificate.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Cancellazione non riuscita</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Portafoglio cancellato</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Il portafoglio è stato cancellato</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Chiave rivelata</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>La chiave privata del portafoglio è stata rivelata. Il portafoglio è ora contrassegnato come non sicuro.</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Rivelazione non riuscita</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Impossibile rivelare la chiave privata, leggi l&apos;articolo di supporto </translation>
    </message>
    <message>
        <source>here</source>
        <translation>qui</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Gestisci tutti gli NFT di %1</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Stake pool</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nessuno stake pool disponibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DRep</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Aggiungi portafoglio</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Gestisci portafogli</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 è un token della rete %1. Creerai un portafoglio sulla rete %1, utilizzabile per %3 e per tutti i token di %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre cancellava il portafoglio, quindi non si può sapere se il portafoglio è stato cancellato. Quando il tuo Tessaro sarà di nuovo sbloccato, l&apos;elenco dei portafogli mostrerà se il portafoglio c&apos;è ancora.</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>USATI / TOTALE</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Il tema selezionato &apos;%1&apos; non è stato trovato. Ripristino del tema predefinito.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Il tema &apos;%1&apos; contiene un errore di tipo %2 nella proprietà %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERRORE DEL TEMA</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Ripristino del tema.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Nascondi temporaneamente i banner. Puoi riattivarli manualmente nelle preferenze.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>I banner resteranno nascosti finché non avremo qualcosa di nuovo da mostrarti. Puoi sempre riattivarli in Impostazioni-&gt;Preferenze.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Wallets</source>
        <translation>Portafogli</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di portafoglio selezionato</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Digita qui per cercare portafogli...</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nome del portafoglio</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Importo in fiat</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Nome </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Collezione NFT</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di portafoglio selezionato</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Portafoglio selezionato</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>NFT trovati</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Raggruppa per collezione</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Digita qui per cercare NFT...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Anteprima NFT</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Passa il mouse su un NFT per vederne qui l&apos;anteprima (se disponibile).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Stake pool</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di portafoglio selezionato</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Digita qui per cercare stake pool...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Ritirato</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>In ritiro</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Mostra pool vuoti</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Mostra pool saturi</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NOME/DESCR.</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>COSTO FISSO</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGINE</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SATURAZIONE</translation>
    </message>
</context>
<context>
    <name>BigTransactionsHeader</name>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTO</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>COMMISSIONE</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>A</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>HASH TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATA E ORA</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Si è verificato un errore durante la scrittura in </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Transaction data was exported succesfully.</source>
        <translation>I dati delle transazioni sono stati esportati.</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transazioni</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di portafoglio selezionato</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Non è possibile mostrare le transazioni per questo tipo di portafoglio, ma invii, ricezioni e saldi restano disponibili. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Fai clic qui per saperne di più.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Digita qui per cercare transazioni...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completata</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>In sospeso</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviata</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Azione di rete</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Seleziona un file in cui esportare</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>L&apos;esportazione dei dati delle transazioni è stata annullata.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Elenco transazioni fornito da %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>SCAMBIO IN CORSO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>SCAMBIO DI %1 IN CORSO</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 SCAMBIATO IN %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>SCAMBIO RIMBORSATO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>SCAMBIO DI %1 RIMBORSATO</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLICCA QUI - LO SCAMBIO RICHIEDE UNA VERIFICA</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN RICEVUTO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RICEVUTO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREA ACCOUNT</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAZIONE</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRA INDIRIZZO</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ANNULLAMENTO REGISTRAZIONE</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ANNULLA REGISTRAZIONE INDIRIZZO</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGA</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGA A UN POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>AZIONE DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APPROVA</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROVATO PER IL TRASFERIMENTO</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRASFERIMENTO IN USCITA</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT RICEVUTO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>SCAMBIO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Questa transazione è trattenuta dall’exchange, che ti chiede di fornire dati personali per verificare la tua identità.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transazione&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC richiesto</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Invia un’e-mail con le seguenti informazioni:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;A&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>e verrai contattato dal personale dell’exchange.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Definizione del token personalizzato mancante</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Seleziona fotocamera</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Certificate error</source>
        <translation>Errore del certificato</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Limite di richieste API raggiunto</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Dati incompleti</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Error(s):</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Fai clic per modificare le impostazioni della rete %1.</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Problemi di connessione, dati %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitati</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponibili</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Rete %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Problemi di rete</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Importo parziale: non tutti i dati del portafoglio sono al momento disponibili.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Ancora nessuna risposta</translation>
    </message>
</context>
<context>
    <name>CustomNetworkChainRow</name>
    <message>
        <source>Test network</source>
        <translation>Rete di test</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Rete deprecata</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Rete in incubazione</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcMenu</name>
    <message>
        <source>Select RPC URL</source>
        <translation>Seleziona URL RPC</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Tempo di risposta</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcRow</name>
    <message>
        <source>Unreachable</source>
        <translation>Irraggiungibile</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>L&apos;altezza del blocco dell&apos;RPC non è aggiornata.</translation>
    </message>
</context>
<context>
    <name>CustomNetworkSearchMenu</name>
    <message>
        <source>Search EVM networks</source>
        <translation>Cerca reti EVM</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Inserisci nome della rete o Chain ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Includi reti di test</translation>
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
        <translation>Copia ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potere di voto</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Obiettivi</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivazioni</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Qualifiche</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposito</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Rappresentanti delegati (DRep)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di portafoglio selezionato</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Digita qui per cercare per ID o nome...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Nome</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potere di voto</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transazione interrotta</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Nessuna transazione sarà possibile perché tutti i fondi sono al momento impegnati o non disponibili.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>L&apos;importo totale di questo portafoglio (commissioni attuali incluse) è troppo basso per una transazione.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTO</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>CONVERTI TUTTO</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>APPROVA TUTTO</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>TRASFERISCI TUTTO (APPROVATO)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>TRASFERISCI TUTTO</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>INVIA TUTTO</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>Impossibile depositare %1 %2. Il tuo saldo è troppo basso.</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>L&apos;importo minimo è %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>L&apos;importo massimo è %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Questo importo è troppo alto per questa coppia di scambio.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Al momento hai solo %1 %2 disponibili da inviare da questo portafoglio.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Fondi insufficienti per l&apos;importo. I portafogli %1 devono riservare %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Fondi insufficienti per questa transazione a causa delle commissioni di accelerazione più alte.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Fondi insufficienti per la commissione nel portafoglio principale</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>Impossibile inviare %1 %2, l&apos;importo minimo è %3 %2.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Fondi insufficienti per l&apos;importo.</translation>
    </message>
    <message>
        <source>Lower the amount or put additional funds in this wallet.</source>
        <translation>Riduci l&apos;importo o aggiungi fondi a questo portafoglio.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>%1 (changed from the site&apos;s %2)</source>
        <translation>%1 (modificato; il sito chiedeva %2)</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Errore durante la creazione del dispositivo in sola lettura. Codice di errore: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>Il dispositivo in sola lettura è stato ricreato.</translation>
    </message>
    <message>
        <source>Tessaro removed support for %1. You can still export your private keys to be used with other wallets.</source>
        <translation>Tessaro non supporta più %1. Puoi comunque esportare le tue chiavi private per usarle con altri portafogli.</translation>
    </message>
    <message>
        <source>More details available </source>
        <translation>Maggiori dettagli disponibili </translation>
    </message>
    <message>
        <source>here</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Valuta sconosciuta¸ (-1)</translation>
    </message>
    <message>
        <source>No update service</source>
        <translation>Nessun servizio di aggiornamento</translation>
    </message>
    <message>
        <source>This build of Tessaro has no update service, so it cannot check for updates.</source>
        <translation>Questa build di Tessaro non ha un servizio di aggiornamento, quindi non può cercare aggiornamenti.</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Apri link</translation>
    </message>
    <message>
        <source>This link leads to an address outside Tessaro:</source>
        <translation>Questo link porta a un indirizzo esterno a Tessaro:</translation>
    </message>
    <message>
        <source>Open it in your browser?</source>
        <translation>Aprirlo nel browser?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>AVVISO CRITICO</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>HO CAPITO</translation>
    </message>
    <message>
        <source>A name cannot hold the control character %1.</source>
        <translation>Un nome non può contenere il carattere di controllo %1.</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo scollegato</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its view-only copy was being made. The copy was not updated, and the one made before is kept; update it again once your Tessaro is connected and unlocked.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre si creava la sua copia in sola lettura. La copia non è stata aggiornata e si conserva quella precedente; aggiornala di nuovo quando il tuo Tessaro sarà collegato e sbloccato.</translation>
    </message>
</context>
<context>
    <name>GlobalsHelpers</name>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Impossibile raggiungere il server. Controlla la connessione di rete o %1.</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>la pagina di stato dei nostri server</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Hai annullato l&apos;azione.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>La transazione inviata supererebbe il tuo limite finale di CPU ed è stata rifiutata. Modificala.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>La transazione inviata supererebbe il tuo limite finale di RAM ed è stata rifiutata. Modificala.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>La transazione inviata supererebbe il tuo limite finale di rete ed è stata rifiutata. Modificala.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>Il nodo EOS è sovraccarico, riprova questa transazione più tardi.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Il tuo Tessaro è stato scollegato durante un&apos;operazione delicata: ripristinalo subito da un backup! Alcuni portafogli potrebbero mancare o essere danneggiati.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Si è verificato un problema durante la preparazione dell&apos;aggiornamento. Controlla la connessione a Internet e riprova, oppure contatta l&apos;assistenza se il problema persiste</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Hai annullato il download dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Si è verificato un problema durante il download dell&apos;aggiornamento. Riprova più tardi o contatta l&apos;assistenza se il problema persiste.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Si è verificato un errore durante il ripristino dal backup. Controlla la scheda SD.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Il tuo dispositivo si sta comportando in modo malevolo: non continuare a usarlo e segui le istruzioni su </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> questa pagina web</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>La transazione è stata rifiutata per doppia spesa. Dovrai attendere il completamento della transazione precedente.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Il limite o il prezzo del gas è troppo basso: la transazione è stata rifiutata e i tuoi fondi non sono stati toccati.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>La commissione della transazione è troppo bassa: la transazione è stata rifiutata e i tuoi fondi non sono stati toccati.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>La transazione è stata rifiutata per fondi insufficienti; i tuoi fondi non sono stati toccati.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Stai inviando più di quanto disponibile.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Il destination tag è obbligatorio.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Esiste già un portafoglio con questa chiave privata!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>Impossibile trovare la scheda SD. Verifica che sia inserita correttamente.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Errore durante la creazione del backup. La scheda SD potrebbe essere danneggiata.</translation>
    </message>
    <message>
        <source>Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Errore durante la creazione del backup. Tessaro non può scrivere sulla scheda SD perché non è formattata correttamente: prova un&apos;altra scheda SD o formattala in FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Questo importo è troppo alto per questa coppia di scambio: riprova con un importo inferiore o contatta l&apos;assistenza dell&apos;exchange.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>Impossibile raggiungere l&apos;exchange, riprova più tardi.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>La password o il PIN del portafoglio non sono corretti.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>La scheda SD è stata rimossa durante l&apos;operazione.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Impossibile creare la transazione di accelerazione perché la transazione originale è già stata completata.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Impossibile creare la transazione di accelerazione per dati mancanti. Riprova tra qualche minuto.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Questo importo è troppo alto per questa transazione, riprova con un importo inferiore.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Parametri errati!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Hai annullato l&apos;azione sul dispositivo.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Si è verificato un errore durante la copia del portafoglio (id: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Hai impiegato troppo tempo a confermare l&apos;azione sul dispositivo.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>Il dispositivo non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Password o PIN errati. Riprova.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Errore interno. Contatta l&apos;assistenza, spiega cosa stavi facendo e fornisci queste informazioni: %1 0x%2</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Stai usando una configurazione non supportata e potresti riscontrare problemi: risolvi aggiornando %1 all&apos;ultima versione.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>il firmware</translation>
    </message>
    <message>
        <source>application</source>
        <translation>l&apos;applicazione</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatibile (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash nuovo formato</translation>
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
        <translation>Token Solana</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Tipo sconosciuto (%1)</translation>
    </message>
    <message>
        <source>The node service did not accept the transaction: it was not sent, and your funds are untouched. Please try again later.</source>
        <translation>Il servizio dei nodi non ha accettato la transazione: non è stata inviata e i tuoi fondi sono intatti. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre firmava il messaggio. Non è stato firmato nulla; firma di nuovo il messaggio quando il tuo Tessaro sarà collegato e sbloccato.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>Fai clic qui per maggiori informazioni su %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Rete %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Impostazioni della rete %1 personalizzate!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Dettagli non disponibili.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Intervallo 24h</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalizzazione di mercato</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Volume di scambi nelle 24 ore</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Valutazione completamente diluita</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Offerta circolante</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Offerta totale</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Grafico del prezzo di %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Ultimo aggiornamento %2. Valuta %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Fornito da %1</translation>
    </message>
</context>
<context>
    <name>Init.class</name>
    <message>
        <source>Abstain from voting</source>
        <translation>Astieniti dal voto</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Voto di sfiducia</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Vota il DRep
%1</translation>
    </message>
</context>
<context>
    <name>LockedScreenClassic</name>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo scollegato</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global password.</source>
        <translation>Il tuo Tessaro è stato scollegato prima di essere sbloccato. Ricollegalo e inserisci la password globale.</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Scegli dispositivo</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Inserisci il PIN globale sul dispositivo selezionato</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>È già memorizzata un&apos;altra password globale. Vuoi sostituirla con la password inserita?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Password o PIN errati</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>La password globale o il PIN globale non sono corretti, riprova</translation>
    </message>
    <message>
        <source>Tessaro %1  [%2]</source>
        <translation>Tessaro %1  [%2]</translation>
    </message>
    <message>
        <source>Welcome to your Tessaro</source>
        <translation>Benvenuto nel tuo Tessaro</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometria disponibile</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Inserisci la password globale</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Nessun dispositivo rilevato</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Modalità sola lettura</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Dispositivo %1 connesso %2</translation>
    </message>
    <message>
        <source> &lt;font color=&quot;%1&quot;&gt;(View only mode)&lt;/font&gt;</source>
        <translation> &lt;font color=&quot;%1&quot;&gt;(Modalità sola lettura)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Inizializzare il nuovo dispositivo?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>È stato collegato un nuovo dispositivo: vuoi inizializzarlo ora? &lt;br&gt;Il portafoglio attuale verrà bloccato</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>I portafogli sono per gli spiccioli.</translation>
    </message>
    <message>
        <source>Tessaro Is For Safe Keeping.</source>
        <translation>Tessaro è per la custodia sicura.</translation>
    </message>
    <message>
        <source>Learn more about Tessaro and the security we use to keep your tokens and coins safe.</source>
        <translation>Scopri di più su Tessaro e sulla sicurezza che usiamo per proteggere i tuoi token e le tue monete.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Niente panico.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Verso la luna.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Custodisco i tuoi NFT.</translation>
    </message>
    <message>
        <source>Tessaro %1</source>
        <translation>Tessaro %1</translation>
    </message>
    <message>
        <source>Type your global password, then unlock: nothing was sent to your Tessaro.</source>
        <translation>Digita la password globale, poi sblocca: al tuo Tessaro non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The device changed: type the password again</source>
        <translation>Il dispositivo è cambiato: digita di nuovo la password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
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
        <translation>Il dispositivo ha rilevato un portafoglio danneggiato. È un problema grave che richiederà il ripristino da un backup. Contatta l&apos;assistenza.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Si è verificato un problema durante la lettura dei portafogli, contatta l&apos;assistenza con questo messaggio: %1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERRORE DEL TEMA</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Il tema selezionato &apos;%1&apos; non è stato trovato. Ripristino del tema predefinito.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Il tema &apos;%1&apos; contiene un errore di tipo %2 nella proprietà %3. Ripristino del tema predefinito</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Seleziona tema</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Valuta fiat di confronto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Usa biometria</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modalità avanzata</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Tipo di indirizzo Bitcoin usato</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio</source>
        <translation>Mostra nel portfolio le valute senza fondi</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets</source>
        <translation>Includi nel saldo i portafogli nascosti</translation>
    </message>
    <message>
        <source>Automatic update check</source>
        <translation>Controllo automatico degli aggiornamenti</translation>
    </message>
    <message>
        <source>Enable WalletConnect</source>
        <translation>Attiva WalletConnect</translation>
    </message>
    <message>
        <source>Enable wallet name lookups</source>
        <translation>Attiva la ricerca dei nomi dei portafogli</translation>
    </message>
    <message>
        <source>Show banners on main screen</source>
        <translation>Mostra i banner nella schermata principale</translation>
    </message>
    <message>
        <source>Text zoom factor</source>
        <translation>Fattore di zoom del testo</translation>
    </message>
    <message>
        <source>Confirmations until accepted</source>
        <translation>Conferme prima dell&apos;accettazione</translation>
    </message>
    <message>
        <source>Warn me if fee exceeds</source>
        <translation>Avvisami se la commissione supera</translation>
    </message>
    <message>
        <source>Inactivity auto log out after</source>
        <translation>Disconnessione automatica per inattività dopo</translation>
    </message>
    <message>
        <source>Log events on next application start</source>
        <translation>Registra gli eventi al prossimo avvio dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Show hidden wallets</source>
        <translation>Mostra portafogli nascosti</translation>
    </message>
    <message>
        <source>Show spam transactions</source>
        <translation>Mostra transazioni spam</translation>
    </message>
    <message>
        <source>Mark ERC-20 tokens</source>
        <translation>Contrassegna i token ERC-20</translation>
    </message>
    <message>
        <source>Messages not to show again</source>
        <translation>Messaggi da non mostrare più</translation>
    </message>
    <message>
        <source>Window size and position</source>
        <translation>Dimensione e posizione della finestra</translation>
    </message>
    <message>
        <source>Price chart period</source>
        <translation>Periodo del grafico dei prezzi</translation>
    </message>
    <message>
        <source>Side panels</source>
        <translation>Pannelli laterali</translation>
    </message>
    <message>
        <source>Portfolio view</source>
        <translation>Vista portfolio</translation>
    </message>
    <message>
        <source>NFT view</source>
        <translation>Vista NFT</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Reti personalizzate</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Token personalizzati</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Valute mostrate/nascoste</translation>
    </message>
    <message>
        <source>Favourite currencies</source>
        <translation>Valute preferite</translation>
    </message>
    <message>
        <source>settings of a device</source>
        <translation>impostazioni di un dispositivo</translation>
    </message>
    <message>
        <source>one other setting</source>
        <translation>un&apos;altra impostazione</translation>
    </message>
    <message numerus="yes">
        <source>%n other settings</source>
        <translation>
            <numerusform>un&apos;altra impostazione</numerusform>
            <numerusform>altre %n impostazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
    <message>
        <source>Tessaro cannot write its settings file %1. Nothing you change will be saved until the folder %2 is writable.</source>
        <translation>Tessaro non può scrivere il suo file di impostazioni %1. Nessuna modifica verrà salvata finché la cartella %2 non sarà scrivibile.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. What could not be read back was left out; every setting that could be read was kept.</source>
        <translation>Non è stato possibile leggere per intero il file delle impostazioni. Ciò che non si è potuto rileggere è stato scartato; tutte le impostazioni leggibili sono state mantenute.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e un altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. These settings could not be read back and may be missing or wrong: %1.</source>
        <translation>Non è stato possibile leggere per intero il file delle impostazioni. Queste impostazioni non si sono potute rileggere e potrebbero mancare o essere errate: %1.</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>File delle impostazioni danneggiato</translation>
    </message>
    <message>
        <source>The damaged file is kept unchanged at %1.</source>
        <translation>Il file danneggiato è conservato invariato in %1.</translation>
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
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>network</source>
        <translation>rete</translation>
    </message>
</context>
<context>
    <name>NameRoom</name>
    <message>
        <source>A name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>letters outside A to Z, &quot;&lt;&quot; and &quot;&gt;&quot; take 2 to 4 bytes each</source>
        <translation>le lettere al di fuori di A-Z, &quot;&lt;&quot; e &quot;&gt;&quot; occupano da 2 a 4 byte ciascuna</translation>
    </message>
    <message>
        <source>letters outside A to Z take 2 to 4 bytes each</source>
        <translation>le lettere al di fuori di A-Z occupano da 2 a 4 byte ciascuna</translation>
    </message>
    <message numerus="yes">
        <source>Too long: a name holds at most %n bytes, and this one takes %1 (%2).</source>
        <translation>
            <numerusform>Troppo lungo: un nome contiene al massimo %n byte, e questo ne occupa %1 (%2).</numerusform>
            <numerusform>Troppo lungo: un nome contiene al massimo %n byte, e questo ne occupa %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not taken: a name holds at most %n bytes, and that would take %1 (%2).</source>
        <translation>
            <numerusform>Non accettato: un nome contiene al massimo %n byte, e questo ne occuperebbe %1 (%2).</numerusform>
            <numerusform>Non accettato: un nome contiene al massimo %n byte, e questo ne occuperebbe %1 (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavigationPanel</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro sta dismettendo il supporto EOS e lo rimuoverà nella prossima versione!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Devi prima attivare WalletConnect in &quot;Impostazioni/Impostazioni applicazione/Preferenze&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Errore del certificato</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Limite di richieste API raggiunto</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Reti con problemi:</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>I miei NFT</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Aggiungi portafoglio</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translation>Esporta su mobile</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>Senza backup</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>Con backup</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prezzi</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Ancora nessuna risposta</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Si è verificato un errore durante l&apos;aggiunta delle definizioni dei token personalizzati. Nessuna definizione è stata aggiunta.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Tutte le definizioni dei token personalizzati selezionate sono state aggiunte.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Errore durante l&apos;aggiunta delle definizioni dei token personalizzati.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Definizioni dei token personalizzati aggiunte per </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Non è stato possibile aggiungere altre definizioni di token.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definizioni dei token personalizzati</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Token rilevati automaticamente</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Sono state trovate le seguenti definizioni di token personalizzati supportate:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Aggiungi selezionati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupAlertGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>PopupConfirmGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Seleziona la rete di destinazione</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Verrà creato un nuovo portafoglio %1 con la stessa password, lo stesso PIN e la stessa chiave privata.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>Esiste già un portafoglio %2 (%1) con questo indirizzo!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Tessaro!</source>
        <translation>Conferma la copia del portafoglio sul tuo Tessaro!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Portafoglio copiato.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Copia portafoglio %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>Alla rete</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Password attuale del portafoglio:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it copied the wallet, so whether the %1 wallet was made cannot be known. Once your Tessaro is unlocked again, your %1 wallets show whether the copy is there.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre copiava il portafoglio, quindi non si può sapere se il portafoglio %1 è stato creato. Quando il tuo Tessaro sarà di nuovo sbloccato, i tuoi portafogli %1 mostreranno se la copia c&apos;è.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it copied the wallet: the %1 wallet was made.</source>
        <translation>Il tuo Tessaro è stato scollegato subito dopo aver copiato il portafoglio: il portafoglio %1 è stato creato.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it refused the copy, so no %1 wallet was made: %2</source>
        <translation>Il tuo Tessaro è stato scollegato dopo aver rifiutato la copia, quindi non è stato creato alcun portafoglio %1: %2</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Al momento non hai nessun portafoglio.
Crea prima un portafoglio.</translation>
    </message>
    <message>
        <source>Choose currency</source>
        <translation>Scegli valuta</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Seleziona valuta</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RETE</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Seleziona prima una valuta per continuare.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>DRep details</source>
        <translation>Dettagli DRep</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>Modifica nome del portafoglio</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>The exchange did not give a valid address for this purchase. Please try again later or contact the exchange support.</source>
        <translation>L&apos;exchange non ha fornito un indirizzo valido per questo acquisto. Riprova più tardi o contatta l&apos;assistenza dell&apos;exchange.</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Scambia %1 in %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Caricamento dei dati di scambio, attendi!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Nessuna opzione di scambio disponibile!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Si è verificato un errore durante il recupero delle coppie di scambio, riprova più tardi.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Non ci sono offerte disponibili per acquistare %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Non hai abbastanza %1 in questo portafoglio per usarlo come origine.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Non disponibile in modalità sola lettura.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Non ci sono coppie di scambio disponibili per %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Conversione da:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Acquisto con:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Conversione in:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Criptovaluta da acquistare:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RETE</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Exchange e tassi disponibili per 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Seleziona una valuta di destinazione.</translation>
    </message>
    <message>
        <source>1 %1 %2 </source>
        <translation>1 %1 %2 </translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 non disponibile, viene mostrato un valore calcolato)</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FISSO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>VARIABILE</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>Ho letto e compreso i &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Termini&amp;amp;Condizioni&lt;/a&gt; di %1&lt;br&gt;e comprendo che Tessaro non è in alcun modo responsabile.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>Al momento non puoi scambiare questa valuta!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Tessaro is in no way liable.</source>
        <translation>Devi accettare i termini e comprendere che Tessaro non è in alcun modo responsabile.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Seleziona un tasso di cambio.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Esporta tutti i portafogli</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>Correggi saldo Byron</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>Ci sono %1 ADA in input di tipo Byron: questo importo non conta per le ricompense della delega. Puoi correggerlo inviando tutti i fondi all&apos;indirizzo Shelley del tuo portafoglio.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Vuoi correggerlo? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Importazione diretta</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Importazione con trasferimento</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Un portafoglio non protetto ti espone agli hacker, ma è utile se devi ancora eseguire alcune ultime transazioni con un portafoglio non sicuro senza usare altri software.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Tessaro. </source>
        <translation>La scelta migliore per la maggior parte degli utenti. Trasferisci i fondi da un portafoglio esistente a una chiave privata appena generata che non ha mai lasciato il tuo Tessaro. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTA</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>TRASFERISCI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Dettagli NFT %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>collezione</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Rete: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Portafoglio: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nome del portafoglio: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nome della collezione: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID della collezione: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Nessun dettaglio disponibile.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Non disponibile in modalità sola lettura</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Nessun fondo disponibile per questa transazione o portafoglio non ancora caricato.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Dettagli forniti da</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Changing global PIN</source>
        <translation>Modifica del PIN globale</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Tessaro.</source>
        <translation>Inserisci il vecchio e il nuovo PIN globale sul tuo Tessaro.</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Impostazione PIN/password globale</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Tessaro.</source>
        <translation>Inserisci il PIN globale sul tuo Tessaro.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Vecchia password globale:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Nuova password globale:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Password globale:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Conferma nuova password globale:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Conferma password globale:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>PIN e password globali modificati.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new ones. If wallets are missing once it is unlocked, restore them from your backup.</source>
        <translation>Il tuo Tessaro è stato scollegato durante la modifica della password e del PIN globali, quindi non si può sapere se sono cambiati. Collegalo e sbloccalo con la password e il PIN vecchi; se vengono rifiutati, con quelli nuovi. Se, una volta sbloccato, mancano dei portafogli, ripristinali dal backup.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its global password and PIN were being set, so whether they were set cannot be known. Plug it in again: if it asks to be set up, set them again; otherwise unlock it with the new password and PIN.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre si impostavano la password e il PIN globali, quindi non si può sapere se sono stati impostati. Ricollegalo: se chiede la configurazione, impostali di nuovo; altrimenti sbloccalo con la password e il PIN nuovi.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Password e PIN del portafoglio sono facoltativi, ma vivamente consigliati per una maggiore sicurezza!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Vecchia password del portafoglio:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Nuova password del portafoglio:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Conferma nuova password del portafoglio:</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Password del portafoglio modificata per:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Tessaro.</source>
        <translation>Inserisci il vecchio e il nuovo PIN del portafoglio sul tuo Tessaro.</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt;</source>
        <translation>Tessaro sta dismettendo il supporto EOS e lo rimuoverà nella prossima versione. Migra le tue chiavi private su un altro portafoglio. &lt;br&gt;&lt;br&gt;Maggiori dettagli &lt;a href=&quot;%1&quot;&gt;qui&lt;/a&gt;</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Questa funzione non è disponibile in modalità sola lettura!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Password del portafoglio</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;
Wallet address: %1&lt;br&gt;
Wallet name: %2</source>
        <translation>Inserisci la password per verificare che password e PIN del portafoglio siano corretti.&lt;br&gt;
Indirizzo del portafoglio: %1&lt;br&gt;
Nome del portafoglio: %2</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verifica portafoglio</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Inserisci il PIN del portafoglio sul tuo Tessaro per verificarne password e PIN.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Importa chiave privata %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Crea nuovo portafoglio</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Crea nuovo portafoglio %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Password e PIN del portafoglio sono facoltativi, ma vivamente consigliati per una maggiore sicurezza!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Chiave privata:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Descrizione del portafoglio:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>es. &apos;Il mio portafoglio preferito&apos;</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Password del portafoglio:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Ripeti password del portafoglio:</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Inserisci una chiave privata valida</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Devi prima attivare la modalità avanzata in &quot;Impostazioni/Impostazioni applicazione/Preferenze&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Importa portafoglio</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Seleziona prima una valuta.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Inserisci sul dispositivo il PIN del portafoglio che verrà usato per questo nuovo portafoglio.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>PIN e password del portafoglio sono corretti.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Portafoglio creato!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Conserva password e PIN del portafoglio al sicuro e ricordali! Perderli significa perdere per sempre l&apos;accesso ai tuoi asset!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Ti consigliamo di verificare password/PIN del portafoglio prima di procedere.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your wallet list shows whether the wallet was created.</source>
        <translation>Il tuo Tessaro è stato scollegato prima di confermare il nuovo portafoglio. Quando sarà di nuovo sbloccato, l&apos;elenco dei portafogli mostrerà se il portafoglio è stato creato.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>QUESTO È IL PORTAFOGLIO BOUNTY DI TESSARO. NON INVIARE FONDI A QUESTO INDIRIZZO: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Seleziona un indirizzo di tipo Shelley se intendi fare staking di %1!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Assicurati di ricevere i fondi sulla &lt;br&gt;rete %1!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Solo gli NFT %1 sono supportati nativamente!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>Impossibile scrivere nel file: </translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Inviami</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>Al mio indirizzo</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Assicurati di inviare i fondi sulla rete %1!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>This wallet was not found on the device.</source>
        <translation>Questo portafoglio non è stato trovato sul dispositivo.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Inserisci il PIN del portafoglio sul tuo Tessaro per verificarne password e PIN.</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Password del portafoglio</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verifica portafoglio</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Inserisci la password per verificare che password e PIN del portafoglio siano corretti.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Nome del portafoglio: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Indirizzo del portafoglio:</translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIA INDIRIZZO</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Stai cercando di copiare l&apos;indirizzo del portafoglio bounty di Tessaro. NON devi inviare fondi a questo indirizzo!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIATO!</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Tessaro</source>
        <translation>Fai clic qui per verificare gli indirizzi sul tuo Tessaro</translation>
    </message>
    <message>
        <source>Confirm addresses on your Tessaro</source>
        <translation>Conferma gli indirizzi sul tuo Tessaro</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Tipo di indirizzo:</translation>
    </message>
    <message>
        <source>No QR code can be made of this address.</source>
        <translation>Impossibile generare un codice QR per questo indirizzo.</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Come buona pratica, ti consigliamo di verificare il portafoglio prima di ricevere fondi.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Non disponibile in modalità sola lettura</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>QUESTO È IL PORTAFOGLIO BOUNTY DI TESSARO. NON INVIARE FONDI A QUESTO INDIRIZZO!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>PIN e password del portafoglio sono corretti.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Scegli una destinazione</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>File immagine (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 sulla rete %2</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it was to show the addresses, so they were not verified. Before you share an address, verify it on your Tessaro once it is connected and unlocked.</source>
        <translation>Il tuo Tessaro è stato scollegato prima di mostrare gli indirizzi, quindi non sono stati verificati. Prima di condividere un indirizzo, verificalo sul tuo Tessaro quando sarà collegato e sbloccato.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it showed the addresses and you confirmed them there.</source>
        <translation>Il tuo Tessaro è stato scollegato subito dopo aver mostrato gli indirizzi, che hai confermato sul dispositivo.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it answered that the addresses were not shown, so they were not verified: %1</source>
        <translation>Il tuo Tessaro è stato scollegato dopo aver risposto che gli indirizzi non sono stati mostrati, quindi non sono stati verificati: %1</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the addresses, so they were not verified: %1</source>
        <translation>Il tuo Tessaro non ha mostrato gli indirizzi, quindi non sono stati verificati: %1</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>Restore your TESSARO</source>
        <translation>Ripristina il tuo TESSARO</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>PARTI MANCANTI:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>IMPORTATE CORRETTAMENTE %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scansiona o importa almeno un&apos;immagine per vedere le parti mancanti.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Hai scansionato tutte le parti del backup. Ora puoi fare clic su Ripristina!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Dovrai scansionare tutte le parti. Questa manca ancora.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Scegli un file che contiene codici QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>File immagine (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Collega una webcam al computer. Tieni presente che potrebbe essere necessario riavviare l&apos;applicazione Tessaro dopo aver collegato una webcam.</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Backup senza nome)</translation>
    </message>
    <message>
        <source>Restore your Tessaro</source>
        <translation>Ripristina il tuo Tessaro</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Nessun backup trovato sulla MicroSD.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Caricamento dei backup...</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Scheda SD mancante</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Nessuna scheda SD rilevata.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Lettura della MicroSD non riuscita!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Non è stato possibile leggere la scheda MicroSD: potrebbe essere danneggiata o inserita in modo errato.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Seleziona prima un backup!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup your Tessaro</source>
        <translation>Backup del tuo Tessaro</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Dove vuoi salvare i codici QR generati?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Attenzione: eventuali file esistenti verranno sovrascritti!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Immagine/i</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nome del backup</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Scegli un nome per il backup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Questo importo è troppo alto per questa coppia di scambio.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Si è verificato un errore durante il recupero dei tassi di cambio, riprova più tardi. Se succede di nuovo, invia una segnalazione di bug indicando il seguente errore: %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Invia %1</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Questa funzione non è disponibile in modalità sola lettura!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Impossibile ottenere dal server gli output non spesi. Sei connesso a Internet?</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FISSO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>VARIABILE</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID token: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID token: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Al pool di nome: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Al pool con ID:
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>Da (%1)</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>es. %1</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Indirizzo di resto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Importo minimo: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Destination tag</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>L&apos;indirizzo di destinazione non supporta questa funzione.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>es. &apos;La mia transazione n. 512&apos;</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>es. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposito</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Limite gas</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>ATTENZIONE: recupero della commissione di rete non riuscito, dovrai specificare manualmente la commissione della transazione.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Prezzo del gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Mancia della transazione</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Commissione della transazione</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Caricamento del tasso in tempo reale...</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modalità manuale</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Modifica importo</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Usa ricompense</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Includi le ricompense di staking nella transazione.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Devi partecipare alla governance on-chain.</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Imposta TTL a</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Usa un indirizzo di resto diverso</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Attiva la modalità avanzata per usare questa funzione.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Devi prima attivare la modalità avanzata in &quot;Impostazioni/Impostazioni applicazione/Preferenze&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Verifica della transazione...</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>Non è un indirizzo %1 valido.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Usa qui un indirizzo %1 valido!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Il log è stato inviato.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Errore sconosciuto. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>File di log danneggiato.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Errore durante l&apos;invio del file di log.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Errore durante l&apos;invio del log. Il file è troppo grande. Usa un servizio di hosting di file esterno.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Se non hai un numero di ticket, contatta prima l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Invia file di log</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Tessaro support. Only do this if requested by the support team!</source>
        <translation>Questo modulo invierà i log di debug all&apos;assistenza Tessaro. Fallo solo se te lo chiede il team di assistenza!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Numero di ticket:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Inserisci qui il numero di ticket</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Descrizione (facoltativa):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Inserisci qui la descrizione del problema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Numero di ticket non trovato.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Fai clic qui per aprire il tuo ticket</translation>
    </message>
    <message>
        <source>The ticket could not be checked, so no log was sent. Please try again later.</source>
        <translation>Non è stato possibile verificare il ticket, quindi non è stato inviato alcun log. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Invia NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>SEI ASSOLUTAMENTE SICURO DI VOLER CONTINUARE?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Stai firmando dati binari! Fai clic qui per copiare i dati negli appunti.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Fai clic qui per copiare i dati negli appunti!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Stai firmando i seguenti dati:</translation>
    </message>
    <message>
        <source>The message held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>Il messaggio conteneva caratteri che nascondono o riordinano il testo; sono mostrati come [U+...].</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Inserisci la password del portafoglio per&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Requested by %1</source>
        <translation>Richiesto da %1</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Firma transazione</translation>
    </message>
    <message>
        <source>The site receives the signed transaction and broadcasts it itself, whenever it chooses. Nothing is broadcast from Tessaro.</source>
        <translation>Il sito riceve la transazione firmata e la trasmette da sé, quando vuole. Tessaro non trasmette nulla.</translation>
    </message>
    <message>
        <source>The message is empty: the site asks for a signature over no data.</source>
        <translation>Il messaggio è vuoto: il sito chiede una firma su nessun dato.</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Unknown exchange</source>
        <translation>Exchange sconosciuto</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2 (%1)</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Tessaro.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Conferma o rifiuta la transazione sul tuo Tessaro.&lt;br&gt; Ecco i dati della transazione come riferimento:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Transazione di scambio verificata da</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Indirizzo del contratto</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Indirizzo del token</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>Chain ID</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Importo di partenza</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Genera account token per</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Delega al DRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Governance</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Astieniti sempre dal voto</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Voto di sfiducia sempre</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Trasferisci a</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Approva trasferimento a</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Registra indirizzo</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Annulla registrazione indirizzo</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delega al pool</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Preleva ricompense</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Importo di arrivo</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> Circa</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Destination tag</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID token</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Incluso nella transazione:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Commissione di relay</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Contiene dati sconosciuti forniti da terzi!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Limite gas</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Prezzo del gas</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Commissione</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Mancia</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Commissione di creazione account</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposito</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>Stato KYC</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Potrebbe esserti richiesto di fornire informazioni aggiuntive a %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Commissione max</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Offerta valida fino a</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Terms and Conditions&lt;/a&gt; &lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>Ho letto e compreso i &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Termini e condizioni&lt;/a&gt; di %1 &lt;br&gt;e comprendo che Tessaro non è in alcun modo responsabile.</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>The time an exchange offer has left, minutes:seconds.</extracomment>
        <translation>%1:%2 rimanenti</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 a %3</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>RIFIUTO</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>ACCETTO</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>This is not valid hex data!</source>
        <translation>Non sono dati esadecimali validi!</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Firma messaggio</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Seleziona il tipo di %1:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>indirizzo</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>firma</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Dati esadecimali</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Inserisci il messaggio da firmare:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Firma del messaggio</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Copia chiave pubblica</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Chiave pubblica:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Copia firma</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Commissione fissa</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>RITIRATO</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>IN RITIRO</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Questo portafoglio è occupato in una delega! Riprova più tardi!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Questo portafoglio è già delegato al pool selezionato!</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Dettagli dello stake pool</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Mostra ID dello stake pool</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Mostra hash dello stake pool</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Fai clic qui per copiare il valore negli appunti</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Costo fisso</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Stake attivo</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Lo stake attualmente usato dal pool. Lo stato è stato fotografato nell&apos;epoca precedente.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Pledge</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Data di ritiro</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Portafoglio delegato</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID del portafoglio</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Ricompense di staking</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Prossima delega</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID del prossimo pool delegato</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Questo portafoglio è già delegato a questo pool!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Inviato a</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Ricevuto da</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREA ACCOUNT</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>SCAMBIATO IN</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>SCAMBIATO DA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAZIONE</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ANNULLAMENTO REGISTRAZIONE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGA</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGA DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROVATO PER IL TRASFERIMENTO</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRASFERIMENTO IN USCITA</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT inviato a</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT ricevuto da</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>Questa azione contrassegnerà la transazione come spam e la nasconderà dall&apos;elenco delle transazioni! Sei sicuro?</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Dettagli della transazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Segna come non spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Segna come spam</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparazione dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>L&apos;applicazione è pronta per l&apos;aggiornamento. Fai clic su Conferma per chiudere l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Aggiornamento in corso</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>AZIONE RICHIESTA SUL DISPOSITIVO</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Inserisci il PIN per firmare i dati.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Questa funzione non è disponibile in modalità sola lettura!</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Portafoglio: %1</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>URL WalletConnect: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Inserisci qui l&apos;URL WalletConnect</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Seleziona i portafogli da usare con WalletConnect:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Valuta: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBBLIGATORIO</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>FACOLTATIVO</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Scansiona o incolla l&apos;URL WalletConnect prima di procedere.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Disconnect first!</source>
        <translation>Prima disconnetti!</translation>
    </message>
    <message>
        <source>Not served by this wallet, left out: %1</source>
        <translation>Non supportate da questo wallet, escluse: %1</translation>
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
        <translation>Responsabilità</translation>
    </message>
    <message>
        <source>The Tessaro application is provided &quot;as is&quot;. To the fullest extent permitted by law, neither WalletConnect nor Tessaro makes any warranty, express or implied, including any implied warranty of merchantability, of fitness for a particular purpose or of non-infringement.&lt;br&gt;&lt;br&gt;Neither WalletConnect nor Tessaro nor its suppliers shall be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if they have been advised that such loss may occur.&lt;br&gt;&lt;br&gt;In this notice, consequential loss means any indirect loss, any real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whatever the legal ground.&lt;br&gt;&lt;br&gt;Some jurisdictions do not allow such exclusions or limitations, so they may not apply to you.</source>
        <translation>L&apos;applicazione Tessaro è fornita &quot;così com&apos;è&quot;. Nella misura massima consentita dalla legge, né WalletConnect né Tessaro forniscono alcuna garanzia, espressa o implicita, inclusa qualsiasi garanzia implicita di commerciabilità, di idoneità a uno scopo particolare o di non violazione.&lt;br&gt;&lt;br&gt;Né WalletConnect né Tessaro né i loro fornitori saranno responsabili di alcun danno consequenziale subito da te o da terzi derivante dall&apos;uso o dall&apos;impossibilità di usare l&apos;applicazione e il servizio, anche se sono stati avvisati della possibilità di tale danno.&lt;br&gt;&lt;br&gt;Nel presente avviso, per danno consequenziale si intende qualsiasi danno indiretto, qualsiasi perdita reale o prevista di profitti, benefici, ricavi, affari, avviamento, opportunità, risparmi, reputazione o uso, e qualsiasi perdita o danneggiamento di dati, qualunque sia il fondamento giuridico.&lt;br&gt;&lt;br&gt;Alcune giurisdizioni non consentono tali esclusioni o limitazioni, che quindi potrebbero non applicarsi a te.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Devi comprendere i rischi di responsabilità prima di attivare questa funzione.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Importo troppo basso nel portafoglio selezionato!
Seleziona un altro portafoglio o invia prima fondi a questo portafoglio.</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Non ci sono offerte disponibili per acquistare %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Non hai abbastanza %1 in questo portafoglio per usarlo come origine.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Al momento non hai portafogli per conservare %1. 
Fai clic su &apos;%2&apos; per creare un nuovo portafoglio.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Seleziona portafoglio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Solo preferiti</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Raggruppa per rete</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Valuta </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Variazione </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valore </translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Digita qui per cercare una valuta...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Il mio portfolio</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>IL TUO VALORE TOTALE</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Aggiungi portafoglio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro sta dismettendo il supporto EOS e lo rimuoverà nella prossima versione!</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>network</source>
        <translation>rete</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sicuro per impostazione predefinita</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>non sto minando bitcoin</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>configurazione degli exchange</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>precaricamento di 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>all your crypto are belong to us</translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation>il tuo quorle di fiducia</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>non cederò mai le tue chiavi</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>non ti stiamo osservando</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>non contiene mercurio</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>preparatevi</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>io lo faccio per la tecnologia</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>prepara la tua Lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brum brum</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>preparo i fondi per ciò che verrà</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>scarico l&apos;intera blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>hodl duro, per favore</translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation>sono io, Tessaro!</translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation>contiene Quennic</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>per il potere della blockchain!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>preparo un piano astuto...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Tessaro&apos;</source>
        <translation>si pronuncia &apos;Tessaro&apos;</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>libera le tue cripto</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>provo SCE su AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>grand central station</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>creazione di 2000 portafogli...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>inserire il floppy disk n. 5 per continuare</translation>
    </message>
    <message>
        <source>ozzo fennik</source>
        <translation>ozzo fennik</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>attendere, riavvolgimento del nastro</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Puoi eseguire una sola istanza dell&apos;applicazione!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ERRORE!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Errore %1 durante l&apos;inizializzazione della libreria</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Pagina %1/%2</translation>
    </message>
</context>
<context>
    <name>ReceiveNames</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIA INDIRIZZO</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIATO!</translation>
    </message>
</context>
<context>
    <name>ReceiveSheet</name>
    <message>
        <source>To this address:</source>
        <translation>A questo indirizzo:</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Tipo di indirizzo:</translation>
    </message>
</context>
<context>
    <name>RestoreSequence</name>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Sei sicuro di voler ripristinare il dispositivo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR TESSARO!</source>
        <translation>QUESTO CANCELLERÀ TUTTI I DATI DEL TUO TESSARO!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm restoration on your Tessaro.</source>
        <translation>Conferma il ripristino sul tuo Tessaro.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RIPRISTINO RIUSCITO</translation>
    </message>
    <message>
        <source>Your Tessaro was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Il tuo Tessaro è stato ripristinato dal backup.&lt;br&gt;&lt;br&gt;Assicurati di &lt;b&gt;usare le password e i PIN com&apos;erano al momento del backup&lt;/b&gt; usato per questo ripristino.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are missing.</source>
        <translation>Il tuo Tessaro è stato scollegato durante il ripristino, quindi non si può sapere quanta parte del backup è stata ripristinata. Collega e sblocca il tuo Tessaro, controlla l&apos;elenco dei portafogli e ripeti il ripristino se mancano dei portafogli.</translation>
    </message>
</context>
<context>
    <name>SendAddressField</name>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>L&apos;indirizzo contiene spazi!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Fai clic qui per rimuovere gli spazi!</translation>
    </message>
</context>
<context>
    <name>SendTargetWallet</name>
    <message>
        <source>Target wallet</source>
        <translation>Portafoglio di destinazione</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Aggiungi portafoglio</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Mostra/nascondi valute</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Reimposta tutti gli avvisi</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Aggiungi/modifica reti personalizzate</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Aggiungi/modifica token personalizzati</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Rinomina dispositivo</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Cambia password/PIN globale</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formatta scheda SD</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Backup del dispositivo</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Fermati qui</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Modalità sola lettura</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Rimuovi backup</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Sei sicuro di voler reimpostare tutte le finestre di conferma &quot;Non mostrare più&quot;?</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>La modifica del PIN globale è un&apos;operazione delicata che richiede la compatibilità tra firmware e software. Aggiorna il firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>La modifica del PIN globale è un&apos;operazione delicata!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>SE DIMENTICHI IL PIN GLOBALE O SCOLLEGHI IL DISPOSITIVO DURANTE LA CIFRATURA, TUTTI I TUOI PORTAFOGLI ANDRANNO PERSI PER SEMPRE!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> CONFERMA DI AVER ESEGUITO UN BACKUP PRIMA DI PROCEDERE!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Cambia password/PIN globale</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Cambia nome del dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Tessaro</source>
        <translation>Conferma il nuovo nome del dispositivo sul tuo Tessaro</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Dispositivo al lavoro</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Lettura della scheda SD...</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %n backups, are you sure you want to format (erase) it?</source>
        <translation>
            <numerusform>ATTENZIONE: questa scheda SD contiene %n backup, sei sicuro di volerla formattare (cancellare)?</numerusform>
            <numerusform>ATTENZIONE: questa scheda SD contiene %n backup, sei sicuro di volerla formattare (cancellare)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Sei sicuro di voler formattare (cancellare) questa scheda SD?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Tessaro.</source>
        <translation>Conferma la formattazione sul tuo Tessaro.</translation>
    </message>
    <message>
        <source>There are no backup pages to make.</source>
        <translation>Non ci sono pagine di backup da creare.</translation>
    </message>
    <message>
        <source>A backup page could not be drawn. Please start the backup again.</source>
        <translation>Impossibile disegnare una pagina del backup. Riavvia il backup.</translation>
    </message>
    <message>
        <source>A backup page could not be captured. Please start the backup again.</source>
        <translation>Impossibile acquisire una pagina del backup. Riavvia il backup.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Nome del dispositivo modificato.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>Nessuna scheda SD rilevata</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Si è verificato un errore non specificato durante il recupero dei backup, contatta l&apos;assistenza e fornisci queste informazioni: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>La scheda SD è stata formattata: ora puoi usarla per i backup.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>Tessaro firmware (*.bin)</source>
        <translation>Firmware Tessaro (*.bin)</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Controlla il dispositivo per ulteriori istruzioni.</translation>
    </message>
    <message>
        <source>Tessaro settings</source>
        <translation>Impostazioni di Tessaro</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Versione dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Firmware del dispositivo</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Mostra/nascondi valute</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Reimposta tutti gli avvisi</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>Reti personalizzate</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>Token personalizzati</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Rinomina dispositivo</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Cambia PIN/password globale</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Backup e ripristino</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Backup del dispositivo</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Cancella backup</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formatta scheda SD</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>Licenze OSS</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Scegli una delle &lt;b&gt;impostazioni&lt;/b&gt; a sinistra.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows the old one.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre veniva rinominato, quindi non si può sapere se ha preso il nuovo nome. Quando sarà collegato e sbloccato, l&apos;elenco dei dispositivi mostrerà il suo nome; rinominalo di nuovo se mostra quello vecchio.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot be known. Connect and unlock your Tessaro, then format the card again before you back up to it.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre formattava la scheda SD, quindi non si può sapere se la scheda è stata formattata. Collega e sblocca il tuo Tessaro, poi formatta di nuovo la scheda prima di usarla per un backup.</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>INVIA</translation>
    </message>
</context>
<context>
    <name>TSAmountValidator</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Not an amount. Write it as %1.</source>
        <translation>Non è un importo. Scrivilo come %1.</translation>
    </message>
    <message>
        <source>This amount can be read two ways. Write it as %1.</source>
        <translation>Questo importo si può leggere in due modi. Scrivilo come %1.</translation>
    </message>
    <message>
        <source>Write the amount as %1.</source>
        <translation>Scrivi l&apos;importo come %1.</translation>
    </message>
    <message>
        <source>Whole numbers only.</source>
        <translation>Solo numeri interi.</translation>
    </message>
    <message numerus="yes">
        <source>At most %n decimal places.</source>
        <translation>
            <numerusform>Al massimo %n cifra decimale.</numerusform>
            <numerusform>Al massimo %n cifre decimali.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a digit before the decimal separator.</source>
        <translation>Scrivi una cifra prima del separatore decimale.</translation>
    </message>
    <message numerus="yes">
        <source>Too long: at most %n characters.</source>
        <translation>
            <numerusform>Troppo lungo: al massimo %n carattere.</numerusform>
            <numerusform>Troppo lungo: al massimo %n caratteri.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSApplication</name>
    <message>
        <source>Keeping your crypto fresh and your quorle in sync</source>
        <translation>Manteniamo fresche le tue cripto e il tuo quorle sincronizzato</translation>
    </message>
</context>
<context>
    <name>TSBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>AZIONE RICHIESTA SUL DISPOSITIVO</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Segui le istruzioni sul dispositivo per continuare il backup.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nome del backup</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Scegli un nome per il backup</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Il backup non è riuscito con un errore: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Backup riuscito</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Tessaro and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Il backup è stato completato. Rimuovi la scheda MicroSD dal Tessaro e conservala in un luogo sicuro. Ricorda che la cifratura della MicroSD è solida solo quanto la tua combinazione di password/PIN!</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>CREAZIONE DEL BACKUP</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Attendi... </translation>
    </message>
    <message>
        <source>These backup pages could not be saved: %1</source>
        <translation>Non è stato possibile salvare queste pagine del backup: %1</translation>
    </message>
    <message>
        <source>Backup not printed</source>
        <translation>Backup non stampato</translation>
    </message>
    <message>
        <source>The backup pages were not printed, so this backup is not on paper. Start the backup again to print it.</source>
        <translation>Le pagine del backup non sono state stampate, quindi questo backup non esiste su carta. Riavvia il backup per stamparlo.</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Il backup è stato completato.</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Aggiornare il dispositivo in sola lettura?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>È stato rilevato un dispositivo in sola lettura. Vuoi aggiornarlo in base al backup attuale?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Inserisci la nuova password per la modalità sola lettura. Questa password servirà a sbloccare il dispositivo in modalità sola lettura.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Tessaro has an SD card inserted.</source>
        <translation>Esegue il backup dei dati CIFRATI dei portafogli su una &lt;b&gt;scheda SD&lt;/b&gt;. Prima del backup, assicurati che nel Tessaro sia inserita una scheda SD.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Questa opzione &lt;b&gt;CONTRASSEGNERÀ&lt;/b&gt; i tuoi portafogli come salvati nel backup.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Esegue il backup dei dati CIFRATI dei portafogli in una serie di &lt;b&gt;codici QR&lt;/b&gt;. Una volta stampati, possono essere conservati in un luogo sicuro.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Questa opzione &lt;b&gt;NON CONTRASSEGNERÀ&lt;/b&gt; i tuoi portafogli come salvati nel backup. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the backup. The backup was not completed; back up again once your Tessaro is connected and unlocked.</source>
        <translation>Il tuo Tessaro è stato scollegato durante il backup. Il backup non è stato completato; ripetilo quando il tuo Tessaro sarà collegato e sbloccato.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after the backup: the backup was written to the MicroSD card. Please remove the card from the Tessaro and store it someplace safe.</source>
        <translation>Il tuo Tessaro è stato scollegato subito dopo il backup: il backup è stato scritto sulla scheda MicroSD. Rimuovi la scheda dal Tessaro e conservala in un luogo sicuro.</translation>
    </message>
</context>
<context>
    <name>TSComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Digita qui per cercare</translation>
    </message>
</context>
<context>
    <name>TSCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>ID sconosciuto: 0x</translation>
    </message>
</context>
<context>
    <name>TSCustomNetworksSettings</name>
    <message>
        <source>(modified)</source>
        <translation>(modificata)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(predefinita)</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>Modifica di %1</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Aggiunta di una nuova rete personalizzata</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>Il Chain ID non può essere vuoto!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>Il Chain ID è troppo grande!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Il nome della rete non può essere vuoto!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>L&apos;URL RPC non può essere vuoto!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Il simbolo non può essere vuoto!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Le cifre decimali non possono essere vuote!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Le cifre decimali non possono essere più di 77!</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Si è verificato un errore, contatta l&apos;assistenza e fornisci queste informazioni: 0x%1</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Esiste già una rete con questo Chain ID!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>L&apos;URL RPC non è valido!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>Il Chain ID non è valido! L&apos;RPC ha restituito l&apos;ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>La chiave API non è valida!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Attenzione: l&apos;URL dell&apos;explorer non è valido! Saranno disponibili solo le informazioni di base del portafoglio.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Rete aggiunta.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Rete aggiornata.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Rimuovi rete %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Sei sicuro di voler rimuovere questa rete? Verranno rimosse anche tutte le definizioni dei token personalizzati di questa rete.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Rete rimossa.</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Impostazioni di rete reimpostate.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Seleziona rete</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Aggiungi nuova rete personalizzata</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>Chain ID (obbligatorio):</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Inserisci qui il Chain ID: solo numeri, senza spazi!</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Impossibile modificare il valore su una rete predefinita</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Nome della rete (obbligatorio):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Inserisci qui il nome della rete</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>URL RPC (obbligatorio):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Lascia vuoto per usare l&apos;URL RPC predefinito</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Inserisci qui l&apos;URL RPC</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Simbolo (obbligatorio):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Inserisci qui il simbolo</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Cifre decimali:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Inserisci qui le cifre decimali</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL dell&apos;explorer (facoltativo):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Lascia vuoto per usare l&apos;URL dell&apos;explorer predefinito</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Inserisci qui l&apos;URL dell&apos;explorer</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>Chiave API (facoltativa):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Inserisci qui la chiave API %1, se ce l&apos;hai</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Aggiorna rete</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Salva rete</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>RPC host cannot be found!</source>
        <translation>L&apos;host RPC non è stato trovato!</translation>
    </message>
</context>
<context>
    <name>TSCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Indirizzo del contratto</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Indirizzo del token</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>%2 %1: valore non valido.</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Nessun portafoglio rilevato</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Aggiunta di un nuovo token</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Modifica: %1</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definizioni dei token personalizzati</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Questo tipo di token non è supportato.</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Non esistono portafogli di questo tipo.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Fai clic qui</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Token deprecato!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Sembra che questo token sia deprecato e non più in uso, oppure che sia passato a una propria blockchain!</translation>
    </message>
    <message>
        <source>for more information.</source>
        <translation>per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Vuoi continuare comunque?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Inserisci il numero di cifre decimali</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Numero di cifre decimali non valido</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Inserisci il nome completo</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Inserisci il nome breve</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Token personalizzato creato.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Token personalizzato salvato.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Sei sicuro di voler rimuovere questo token? Il saldo del token non cambierà e potrai sempre aggiungerlo di nuovo in seguito.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Token rimosso.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Ricerca di nuove definizioni di token... attendi!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Non sono state trovate nuove definizioni di token personalizzati.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Seleziona rete</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Rete selezionata</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Seleziona tipo di token</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Tipo di token selezionato</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Seleziona token</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Token selezionato</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Aggiungi nuovo token %1 personalizzato</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Inserisci qui %1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Ricerca delle informazioni sul simbolo...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Ricerca delle informazioni sul contratto...</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Alcuni campi non sono stati ottenuti automaticamente: inserisci queste informazioni manualmente.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Impossibile recuperare i dati del contratto: inserisci le informazioni manualmente.</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Le seguenti informazioni sono state ottenute automaticamente dalla blockchain:</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Tipo di token non supportato.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Cifre decimali:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Nome completo:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Nome breve / ticker:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>internal error TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Esiste già!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Esiste già un token con questo indirizzo del contratto, chiamato &apos;%1&apos;.

 Vuoi attivarlo invece?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Il token %1 è stato attivato</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Esiste già un token con questo indirizzo del contratto!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Il token %1 non è stato attivato</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Esiste già un token con questo nome.</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Si è verificato un errore sconosciuto, contatta l&apos;assistenza e fornisci queste informazioni: 0x%1</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Seleziona prima una rete</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Rilevamento automatico non disponibile sulla rete %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Salva token</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>TSDataView</name>
    <message>
        <source>network</source>
        <translation>rete</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nome della collezione: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID della collezione: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this TSListView or it doesn&apos;t exists!</source>
        <translation>Non hai selezionato un tipo di delegato per questo TSListView, oppure non esiste!</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>questo articolo</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Il tipo di portafoglio principale %1 di questo portafoglio non contiene fondi sufficienti per inviare questo token. Invia un po&apos; di %2 al portafoglio:</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Il tipo di portafoglio principale %1 di questo portafoglio non contiene fondi sufficienti per inviare questo token. Invia un po&apos; di %1 al portafoglio:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Per maggiori informazioni consulta </translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Per maggiori informazioni consulta %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nessuno stake pool disponibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Conferma il nuovo nome del portafoglio sul tuo Tessaro</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Collezione: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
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
        <translation>Scegli quali impostazioni vuoi esportare:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Token personalizzati</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Reti personalizzate</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Valute mostrate/nascoste</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Seleziona almeno un tipo di impostazione da esportare</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Genera QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Errore durante la creazione dei dati di esportazione. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Il file delle impostazioni è stato salvato.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>Salvataggio del file delle impostazioni non riuscito.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the export. No settings file was saved.</source>
        <translation>Il tuo Tessaro è stato scollegato durante l&apos;esportazione. Non è stato salvato alcun file delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>TSFiatCurrencies</name>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>Dollaro statunitense</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Yen giapponese</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Yuan cinese</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Rublo russo</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Franco svizzero</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Dollaro australiano</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Dollaro canadese</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Rupia indiana</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Dollaro di Hong Kong</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Won sudcoreano</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Rand sudafricano</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Peso messicano</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Dollaro di Singapore</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Real brasiliano</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Sterlina britannica</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Dollaro neozelandese</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>TSImportSettings</name>
    <message>
        <source>Your settings were imported successfully!</source>
        <translation>Le impostazioni sono state importate!</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Ripristina le impostazioni esportate da un file.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Ripristina le impostazioni da una serie di codici QR stampati. Ti serviranno una fotocamera o le foto delle pagine.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>È possibile importare le seguenti impostazioni:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Token personalizzati</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Reti personalizzate</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Valute mostrate/nascoste</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Il file di importazione non contiene dati di questo tipo di impostazione</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Collega una webcam al computer. Tieni presente che potrebbe essere necessario riavviare l&apos;applicazione Tessaro dopo aver collegato una webcam.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>IMPORTATE %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scansiona o importa almeno un&apos;immagine per vedere le parti mancanti.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Dovrai scansionare tutte le parti. Questa manca ancora.</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Importazione dei dati... attendi!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Nessun dato adatto rilevato</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Seleziona almeno un tipo di impostazione da importare</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Inserisci la nuova password per il dispositivo in sola lettura. Questa password servirà a sbloccare il dispositivo in sola lettura.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Errore durante l&apos;importazione dei dati delle impostazioni. (File %1)</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Carica da immagine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Scegli un file che contiene codici QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>File immagine (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. Nothing was imported.</source>
        <translation>Il tuo Tessaro è stato scollegato durante l&apos;importazione. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. The import finished all the same: your settings were imported.</source>
        <translation>Il tuo Tessaro è stato scollegato durante l&apos;importazione. L&apos;importazione è comunque terminata: le impostazioni sono state importate.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected once the import had finished: your settings were imported.</source>
        <translation>Il tuo Tessaro è stato scollegato dopo la fine dell&apos;importazione: le tue impostazioni sono state importate.</translation>
    </message>
    <message>
        <source>The view-only device was created; the lock screen lists it.</source>
        <translation>Il dispositivo in sola lettura è stato creato; la schermata di blocco lo elenca.</translation>
    </message>
    <message>
        <source>No view-only device was created.</source>
        <translation>Non è stato creato alcun dispositivo in sola lettura.</translation>
    </message>
    <message>
        <source>Whether the view-only device was created cannot be known: if the lock screen does not list it, import the file again once your Tessaro is connected and unlocked.</source>
        <translation>Non si può sapere se il dispositivo in sola lettura sia stato creato: se la schermata di blocco non lo elenca, importa di nuovo il file quando il tuo Tessaro sarà collegato e sbloccato.</translation>
    </message>
</context>
<context>
    <name>TSLib</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - limite di richieste raggiunto!</translation>
    </message>
    <message>
        <source>the service</source>
        <translation>il servizio</translation>
    </message>
    <message>
        <source>, but it is too large to show</source>
        <translation>, ma è troppo grande per essere mostrato</translation>
    </message>
    <message>
        <source>, but some records could not be read</source>
        <translation>, ma alcuni record non sono stati letti</translation>
    </message>
</context>
<context>
    <name>TSLicences</name>
    <message>
        <source>OSS licenses</source>
        <translation>Licenze OSS</translation>
    </message>
</context>
<context>
    <name>TSNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Seleziona la cartella in cui salvare i file</translation>
    </message>
</context>
<context>
    <name>TSPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Altre informazioni</translation>
    </message>
</context>
<context>
    <name>TSPreferences</name>
    <message>
        <source>Select theme</source>
        <translation>Seleziona tema</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Valuta fiat di confronto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Tradotto con IA</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Usa biometria</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Non usare</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Usa sempre</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Usa per la sessione corrente</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Cancella e non usare</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Al momento N/D</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Aggiorna prima il firmware</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Configura nel sistema</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Consenso necessario</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.&lt;/li&gt;    &lt;li&gt;This feature enhances security by allowing only you to access your stored credentials.&lt;/li&gt;    &lt;li&gt;You can disable biometric authentication at any time in your system settings or Tessaro Desktop Application.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Attivando l&apos;autenticazione biometrica (come Touch ID o Face ID su macOS o Windows Hello su Windows), acconsenti a usare le funzioni di sicurezza biometrica integrate nel tuo dispositivo per memorizzare le tue password e accedervi in modo sicuro.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;I tuoi dati biometrici (impronta digitale, riconoscimento facciale) non vengono mai condivisi con noi e restano memorizzati in modo sicuro sul tuo dispositivo.&lt;/li&gt;    &lt;li&gt;Questa funzione migliora la sicurezza consentendo solo a te di accedere alle credenziali memorizzate.&lt;/li&gt;    &lt;li&gt;Puoi disattivare l&apos;autenticazione biometrica in qualsiasi momento nelle impostazioni di sistema o nell&apos;applicazione desktop Tessaro.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;Procedendo, riconosci e accetti di usare l&apos;autenticazione biometrica per memorizzare le password su questo dispositivo.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Acconsento</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Non acconsento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>Questo cancellerà tutte le password protette da biometria attualmente memorizzate e disattiverà la biometria! &lt;br&gt;&lt;br&gt;Sei sicuro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Modalità avanzata:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Tipo di indirizzo Bitcoin usato</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatibile (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Mostra nel portfolio le valute senza fondi:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Includi nel saldo i portafogli nascosti:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Controllo automatico degli aggiornamenti:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Attiva WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Attiva la ricerca dei nomi dei portafogli:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Mostra i banner nella schermata principale:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Fattore di zoom del testo:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Conferme prima dell&apos;accettazione:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Conferme: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Avvisami se la commissione supera:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Importo: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Disconnessione automatica per inattività dopo:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minuti: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Registra gli eventi al prossimo avvio dell&apos;applicazione:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Seleziona cartella dei log:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Apri cartella dei log:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Send log file to Tessaro support:</source>
        <translation>Invia il file di log all&apos;assistenza Tessaro:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Upload log file to support</source>
        <translation>Carica il file di log per l&apos;assistenza</translation>
    </message>
</context>
<context>
    <name>TSRemoveBackup</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Backup senza nome)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>SEI ASSOLUTAMENTE SICURO DI VOLER CONTINUARE? &lt;br&gt;&lt;br&gt;Questa operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Tessaro.</source>
        <translation>Conferma la rimozione dei backup sul tuo Tessaro.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Impossibile eliminare i seguenti backup:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Tutti i backup selezionati sono stati cancellati.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>ANNULLATO</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>L&apos;azione è stata annullata sul dispositivo.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Impossibile rimuovere i backup.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Scheda SD mancante</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Nessuna scheda SD rilevata.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Lettura della MicroSD non riuscita!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Non è stato possibile leggere la scheda MicroSD: potrebbe essere danneggiata o inserita in modo errato.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Scegli quali backup vuoi cancellare:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nessun backup trovato.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Caricamento dei backup...</translation>
    </message>
    <message numerus="yes">
        <source>Erase %1 of %n backup(s)</source>
        <translation>
            <numerusform>Cancella %1 di %n backup</numerusform>
            <numerusform>Cancella %1 di %n backup</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Cancella selezione</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups: all selected backups were erased.</source>
        <translation>Il tuo Tessaro è stato scollegato subito dopo aver cancellato i backup: tutti i backup selezionati sono stati cancellati.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after the erase was cancelled on it: no backup was erased.</source>
        <translation>Il tuo Tessaro è stato scollegato dopo che la cancellazione è stata annullata sul dispositivo: non è stato cancellato alcun backup.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups.</source>
        <translation>Il tuo Tessaro è stato scollegato subito dopo aver cancellato i backup.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it failed to erase the backups. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Il tuo Tessaro è stato scollegato dopo che la cancellazione dei backup non è riuscita. Quando sarà collegato e sbloccato, l&apos;elenco dei backup mostrerà quali sono ancora sulla scheda.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the backups, so which of them were erased cannot be known. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre cancellava i backup, quindi non si può sapere quali sono stati cancellati. Quando sarà collegato e sbloccato, l&apos;elenco dei backup mostrerà quali sono ancora sulla scheda.</translation>
    </message>
</context>
<context>
    <name>TSRestore</name>
    <message>
        <source>SD Card</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Tessaro has an SD card inserted.</source>
        <translation>Ripristina i dati dei portafogli da una scheda SD. Prima del ripristino, assicurati che nel Tessaro sia inserita una scheda SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Tessaro will be erased!</source>
        <translation>&lt;b&gt;ATTENZIONE:&lt;/b&gt; tutti i dati del tuo Tessaro verranno cancellati!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Ripristina i dati dei portafogli da una serie di codici QR stampati. Ti serviranno una fotocamera o le foto delle pagine.</translation>
    </message>
</context>
<context>
    <name>TSSearch</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Bloc Maiusc attivo</translation>
    </message>
</context>
<context>
    <name>TSShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Valute principali</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Token Ethereum principali</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Token personalizzati Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Token personalizzati di test Ethereum</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Token personalizzati Polygon</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Token personalizzati di test Polygon</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Token personalizzati BNB Smart Chain</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Token personalizzati di test BNB Smart Chain</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Token personalizzati Huobi</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Token personalizzati di test Huobi</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Token personalizzati Fantom</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Token personalizzati di test Fantom</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Token personalizzati Cronos</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Token personalizzati di test Cronos</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Token personalizzati Avalanche C-Chain</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Token personalizzati di test Avalanche C-Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Token personalizzati BNB Beacon Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Token personalizzati di test BNB Beacon Chain</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Token personalizzati Cardano</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Token personalizzati di test Cardano</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Token personalizzati Solana</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Token personalizzati di test Solana</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Token personalizzati Velas</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Token personalizzati di test Velas</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Token personalizzati nativi Velas</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Token personalizzati nativi di test Velas</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Token personalizzati Tron</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Token personalizzati di test Tron</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Reti personalizzate</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Token delle reti personalizzate</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Digita qui per cercare valute...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Devi prima disattivare i token %1!</translation>
    </message>
</context>
<context>
    <name>TSTextEdit</name>
    <message>
        <source>Cut %1</source>
        <translation>Taglia %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Incolla %1</translation>
    </message>
</context>
<context>
    <name>TSTextInput</name>
    <message>
        <source>Cut %1</source>
        <translation>Taglia %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Incolla %1</translation>
    </message>
</context>
<context>
    <name>TSThemes</name>
    <message>
        <source>Classic Mode</source>
        <translation>Modalità classica</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modalità chiara</translation>
    </message>
</context>
<context>
    <name>TSUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Firmware attuale del dispositivo: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Cerca aggiornamenti del firmware</translation>
    </message>
</context>
<context>
    <name>TSUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Versione attuale dell&apos;applicazione: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Cerca aggiornamenti del software</translation>
    </message>
</context>
<context>
    <name>TSValueFiat</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>TSViewOnly</name>
    <message>
        <source>Create, update or remove Tessaro View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Tessaro device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Tessaro device.</source>
        <translation>Crea, aggiorna o rimuovi il dispositivo Tessaro in sola lettura.&lt;br&gt;&lt;br&gt;Questa opzione ti permette di vedere tutti i tuoi portafogli di criptovalute senza collegare il dispositivo Tessaro vero e proprio (con funzioni limitate, vedi sotto).&lt;br&gt;&lt;br&gt;Verranno copiati solo gli indirizzi pubblici dei portafogli. Le chiavi private resteranno al sicuro sul tuo dispositivo Tessaro.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Funzioni della modalità sola lettura:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>I miei NFT</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Aggiungi portafoglio</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Aggiorna dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Crea dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Inserisci la nuova password per il dispositivo in sola lettura. Questa password servirà a sbloccare il dispositivo in sola lettura.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Rimuovi dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Errore durante la rimozione del dispositivo in sola lettura. Codice di errore: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Dispositivo rimosso</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Il dispositivo in sola lettura è stato rimosso.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Sei sicuro di voler rimuovere il dispositivo in sola lettura?</translation>
    </message>
</context>
<context>
    <name>TSWalletConnect</name>
    <message>
        <source>The device signed for another account than the wallet&apos;s. Nothing was sent: the site was told that the request failed.</source>
        <translation>Il dispositivo ha firmato per un account diverso da quello del portafoglio. Non è stato inviato nulla: il sito è stato informato che la richiesta non è riuscita.</translation>
    </message>
    <message>
        <source>The site no longer waits for this answer. Nothing was sent.</source>
        <translation>Il sito non attende più questa risposta. Non è stato inviato nulla.</translation>
    </message>
</context>
<context>
    <name>TSWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Devi attivare la modalità avanzata per usare questa funzione.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Apri preferenze</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Invia NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>Invia solo a indirizzi %1!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Contiene dati sconosciuti forniti da terzi.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Contiene istruzioni personalizzate fornite da terzi.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Portafoglio</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Dal pool con ID:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Al pool di nome:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Al pool con ID:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Invia a</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>A (%1)</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Fondi insufficienti per questa transazione.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Devi prelevare le ricompense prima di annullare la registrazione!</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Stai approvando il trasferimento di %1 dalla rete %3 alla rete %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Stai trasferendo %1 dalla rete %3 alla rete %2</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Attenzione: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;L&apos;approvazione concede a terzi l&apos;accesso ai tuoi fondi! </translation>
    </message>
    <message>
        <source>The site&apos;s name or address held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>Il nome o l&apos;indirizzo del sito conteneva caratteri che nascondono o riordinano il testo; sono mostrati come [U+...].</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Inserisci un indirizzo di destinazione!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Questo tipo di indirizzo non è supportato.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Il destination tag non può essere maggiore di 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple non consente di inviare all&apos;indirizzo di origine!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Inserisci un importo.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>È necessaria una commissione minima di 1 %1.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>Non è un indirizzo %1 valido.</translation>
    </message>
    <message>
        <source>This address holds an invisible character.</source>
        <translation>Questo indirizzo contiene un carattere invisibile.</translation>
    </message>
    <message>
        <source>The network fee could not be determined, so no transaction can be made yet. Please try again in a moment.</source>
        <translation>Non è stato possibile determinare la commissione di rete, quindi non è ancora possibile effettuare transazioni. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>Non hai abbastanza %3 su %1 per pagare la commissione. Hai: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Non hai abbastanza %1 per pagare questa transazione.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Stai inviando a un account %1 vuoto: devi inviare almeno %2 %1</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Impossibile creare il portafoglio</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Il portafoglio di destinazione non esiste. Non stai inviando fondi sufficienti per pagarne la creazione! Invia almeno %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Impossibile creare il portafoglio token</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Il portafoglio token di destinazione non esiste. Non hai fondi sufficienti nel tuo portafoglio %2 per pagarne la creazione! Costerebbe %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Creare il portafoglio token?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Il portafoglio token di destinazione non esiste. Vuoi pagare la creazione del portafoglio token di destinazione? Ti costerà %1 %2 in più.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Il portafoglio token di destinazione non esiste e non può essere creato perché hai inserito un indirizzo di token come destinazione.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Stai cercando di inviare a un account che non esiste. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Vuoi crearlo?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Vuoi pagarne la creazione? Ti costerà %1 %2 in più.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Vuoi sottrarre automaticamente dal totale finale la commissione di creazione dell&apos;account di %1 %2?&lt;br&gt;&lt;br&gt;L&apos;importo finale inviato sarebbe:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Inviando questo importo ti resterebbero %1 %2, che non bastano per pagare la commissione di creazione di %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Creare l&apos;account?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Impossibile creare</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Si è verificato un errore imprevisto. Codice di errore: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Il servizio web non è raggiungibile o ha inviato una risposta non valida. Consulta la pagina di stato dei nostri server per maggiori informazioni o contatta l&apos;assistenza se succede spesso.</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Si è verificato un errore imprevisto. Codice di errore: TE_%1</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>L&apos;exchange ha fornito un account senza fondi con un importo minimo troppo basso per crearlo. Contatta la sua assistenza e fornisci queste informazioni: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Commissione di transazione elevata!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Commissione insolita</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Hai inviato la transazione con una commissione inferiore ai limiti consigliati: la rete potrebbe rifiutarla. Sei sicuro di voler continuare?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Hai inviato la transazione con una commissione molto superiore ai limiti consigliati. Probabilmente la transazione andrebbe a buon fine con commissioni più basse. Sei sicuro di voler continuare?</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Stai per inviare tutti i fondi. Non potrai più inviare token (pagare commissioni) da questo portafoglio. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>L&apos;importo totale di questo portafoglio è troppo basso per eseguire questa azione!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Procedendo, il portafoglio non potrà più spendere le ricompense. Tieni un po&apos; di ADA per mantenere l&apos;accesso.</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Transazione di scambio</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Tessaro.</source>
        <translation>Conferma che i dettagli della transazione di scambio sono corretti. Le informazioni fornite dall&apos;exchange verranno verificate crittograficamente sul tuo Tessaro.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Tempo scaduto per la transazione.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>La transazione viene inviata alla blockchain. Attendi...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Transazione originale già confermata, accelerazione impossibile!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Commissione di accelerazione troppo bassa!</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo scollegato</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the transaction. Nothing was sent.</source>
        <translation>Il tuo Tessaro è stato scollegato durante la transazione. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transazione inviata!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>KYC richiesto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>Questa transazione è trattenuta dall&apos;exchange, che ti chiede di fornire informazioni personali per verificare la tua identità.&lt;br&gt;&lt;br&gt;Invia un&apos;e-mail con le seguenti informazioni:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID transazione&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;A&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;e lo staff dell&apos;exchange ti contatterà.</translation>
    </message>
    <message>
        <source>This address holds the character %1, which no address has.</source>
        <translation>Questo indirizzo contiene il carattere %1, che nessun indirizzo ha.</translation>
    </message>
    <message>
        <source>The address carries the destination tag %1, not %2.</source>
        <translation>L’indirizzo porta il tag di destinazione %1, non %2.</translation>
    </message>
    <message>
        <source>The address carries no destination tag, not %1.</source>
        <translation>L’indirizzo non porta alcun tag di destinazione, non %1.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link.</source>
        <translation>L’indirizzo è stato preso dal link di pagamento.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link; its other parts were not: %1.</source>
        <translation>L’indirizzo è stato preso dal link di pagamento; le sue altre parti no: %1.</translation>
    </message>
    <message>
        <source>This payment link is not for %1: it cannot be paid from here.</source>
        <translation>Questo link di pagamento non è per %1: non può essere pagato da qui.</translation>
    </message>
    <message>
        <source>This payment link asks for more than a payment to an address (%1): it cannot be paid from here.</source>
        <translation>Questo link di pagamento chiede più di un pagamento a un indirizzo (%1): non può essere pagato da qui.</translation>
    </message>
    <message>
        <source>This payment link holds no address that can be read.</source>
        <translation>Questo link di pagamento non contiene alcun indirizzo leggibile.</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Firma transazione</translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</source>
        <translation>Stai trasferendo fondi tramite &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; con l&apos;URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; asks for a signed transaction, which it broadcasts itself, whenever it chooses: Tessaro broadcasts nothing.</source>
        <translation>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; con l&apos;URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; chiede una transazione firmata, che trasmette da sé, quando vuole: Tessaro non trasmette nulla.</translation>
    </message>
    <message>
        <source>Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.</source>
        <translation>Limite e prezzo del gas sono stati forniti da %1: ti consigliamo di lasciarli come sono.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1, we suggest you leave it as it is preset. %1 set no gas price: Tessaro&apos;s is used.</source>
        <translation>Il limite del gas è stato fornito da %1: ti consigliamo di lasciarlo com&apos;è. %1 non ha indicato un prezzo del gas: si usa quello di Tessaro.</translation>
    </message>
    <message>
        <source>Gas price was obtained from %1, we suggest you leave it as it is preset. %1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>Il prezzo del gas è stato fornito da %1: ti consigliamo di lasciarlo com&apos;è. %1 non ha indicato un limite del gas: si usa quello di Tessaro.</translation>
    </message>
    <message>
        <source>%1 set no gas limit or gas price: Tessaro&apos;s are used.</source>
        <translation>%1 non ha indicato né limite né prezzo del gas: si usano quelli di Tessaro.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee.</source>
        <translation>%1 ha indicato una commissione massima di %2 Gwei e una commissione di priorità di %3 Gwei per unità di gas (una transazione EIP-1559), firmate come le ha indicate; il prezzo del gas è quella commissione massima.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1 as well.</source>
        <translation>Anche il limite del gas è stato fornito da %1.</translation>
    </message>
    <message>
        <source>%1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>%1 non ha indicato un limite del gas: si usa quello di Tessaro.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Questa transazione costerebbe %1 di commissioni! Sei sicuro di voler procedere?</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, and the priority fee is signed as it set it.</source>
        <translation>%1 ha indicato una commissione massima di %2 Gwei e una commissione di priorità di %3 Gwei per unità di gas (una transazione EIP-1559); hai cambiato la commissione massima in %4 Gwei, e la commissione di priorità è firmata come l&apos;ha indicata.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, below that priority fee, so the priority fee signed is %4 Gwei too: it cannot be more than the max fee.</source>
        <translation>%1 ha indicato una commissione massima di %2 Gwei e una commissione di priorità di %3 Gwei per unità di gas (una transazione EIP-1559); hai cambiato la commissione massima in %4 Gwei, sotto quella commissione di priorità, quindi anche la commissione di priorità firmata è di %4 Gwei: non può superare la commissione massima.</translation>
    </message>
    <message>
        <source>%1 set a gas limit of %2, above the %3 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price.</source>
        <translation>%1 ha indicato un limite di gas di %2, oltre i %3 che una transazione può usare su Ethereum: controllalo, perché la commissione può arrivare a quel limite per il prezzo del gas.</translation>
    </message>
    <message>
        <source>%1 asked for an EIP-1559 transaction and set no fees: Tessaro&apos;s gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays.</source>
        <translation>%1 ha chiesto una transazione EIP-1559 senza indicare commissioni: il prezzo del gas di Tessaro è firmato come commissione massima e anche come commissione di priorità, il che costa quanto una transazione tradizionale a quel prezzo.</translation>
    </message>
    <message>
        <source>Sends %1 %2 to %3.</source>
        <translation>Invia %1 %2 a %3.</translation>
    </message>
    <message>
        <source>Memo: %1</source>
        <translation>Memo: %1</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Commissione max</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Commissione approssimativa</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Commissione</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Fondi aggiuntivi necessari:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>L&apos;invio di Cardano (token) richiede attualmente di includere %1 nella transazione. È un requisito del protocollo Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Commissione di relay: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Per la natura della blockchain %1, le commissioni di transazione possono cambiare a ogni blocco.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsAmounts</name>
    <message>
        <source>From amount (%1)</source>
        <translation>Importo di partenza (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID token</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Indirizzo del token</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Importo (%1)</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID scambio</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transazione</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Fai clic qui per copiare l&apos;ID scambio</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Fai clic qui per copiare l&apos;ID transazione</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 BYTE</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Importo di arrivo%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> circa</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Fai clic per aggiungere la definizione di token mancante</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsExtras</name>
    <message>
        <source>Contract address</source>
        <translation>Indirizzo del contratto</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Commissione della transazione (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Contiene dati sconosciuti!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIA INDIRIZZO</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Transazione confermata</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Transazione rifiutata</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transazione in sospeso</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Stai cercando di copiare l&apos;indirizzo del portafoglio bounty di Tessaro. NON devi inviare fondi a questo indirizzo!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>QUESTO È IL PORTAFOGLIO BOUNTY DI TESSARO. NON INVIARE FONDI A QUESTO INDIRIZZO: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIATO!</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Indirizzo del contratto</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsStatus</name>
    <message>
        <source>Confirmations: </source>
        <translation>Conferme: </translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Accelera transazione %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>ACCELERA</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Accelera la transazione pagando commissioni più alte</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Fai clic qui per copiare l&apos;ID transazione</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID transazione del destinatario</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID transazione del mittente</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Questa valuta ha una commissione fissa di %1 %2 per transazione.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Prezzo del gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Mancia della transazione</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Commissione della transazione</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Attiva la modalità avanzata per usare questa funzione.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Passa alle commissioni manuali</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>TransactionStatusMarks</name>
    <message>
        <source>Transaction was rejected</source>
        <translation>La transazione è stata rifiutata</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>La transazione è in sospeso</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Accelera la transazione pagando commissioni più alte</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Accelera transazione %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Elenco transazioni</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Fai clic per mostrare le transazioni</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Non è possibile mostrare le transazioni per questo tipo di portafoglio, ma invii, ricezioni e saldi restano disponibili. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Fai clic qui per saperne di più.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Elenco transazioni fornito da %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>SCAMBIO IN CORSO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>SCAMBIO DI %1 IN CORSO</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 SCAMBIATO IN %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>SCAMBIO RIMBORSATO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>SCAMBIO DI %1 RIMBORSATO</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLICCA QUI - LO SCAMBIO RICHIEDE UNA VERIFICA</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN RICEVUTO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RICEVUTO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREA ACCOUNT</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAZIONE</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRA INDIRIZZO</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ANNULLAMENTO REGISTRAZIONE</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ANNULLA REGISTRAZIONE INDIRIZZO</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGA</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGA A UN POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>AZIONE DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APPROVA</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROVATO PER IL TRASFERIMENTO</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRASFERIMENTO IN USCITA</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT RICEVUTO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>SCAMBIO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Questa transazione è trattenuta dall’exchange, che ti chiede di fornire dati personali per verificare la tua identità.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transazione&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC richiesto</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Invia un’e-mail con le seguenti informazioni:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;A&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>e verrai contattato dal personale dell’exchange.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completata</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>In sospeso</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Definizione del token personalizzato mancante</translation>
    </message>
</context>
<context>
    <name>TransactionsListRowExpanded</name>
    <message>
        <source>Show Details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Commissione</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>BENVENUTO</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Tessaro.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Tessaro crypto wallet. Tessaro has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Grazie per aver acquistato Tessaro.&lt;br&gt;&lt;br&gt; Questo tutorial ti presenta i requisiti di sicurezza di base del tuo portafoglio di criptovalute Tessaro. Tessaro ha molte funzioni di sicurezza e una delle più fondamentali è la password e il PIN &lt;b&gt;globali&lt;/b&gt;. Questa password e questo PIN servono a bloccare/cifrare l&apos;intero dispositivo.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICUREZZA</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Assicurati di scegliere una combinazione di password e PIN lunga e sicura. Entrambi garantiscono la protezione di tutti i tuoi portafogli di criptovalute.&lt;br&gt;&lt;br&gt; Per una maggiore sicurezza, potrai impostare una password e un PIN aggiuntivi propri di ciascun portafoglio. Avrai accesso ai tuoi portafogli di criptovalute solo quando password e PIN del dispositivo e, facoltativamente, password e PIN del portafoglio saranno inseriti correttamente.&lt;br&gt;&lt;br&gt;&lt;b&gt;SCEGLI UNA BUONA PASSWORD E UN BUON PIN PER DISPOSITIVO E PORTAFOGLIO E RICORDALI!&lt;br&gt;&lt;br&gt; SENZA DI ESSI NON È POSSIBILE ALCUN RECUPERO! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Per consigli su password e PIN &lt;a href=&quot;%1&quot;&gt;FAI CLIC QUI&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Imposta password e PIN globali</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Hai scollegato il dispositivo in fase di configurazione.</translation>
    </message>
</context>
<context>
    <name>UnlockedFrame</name>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Fai clic qui per vedere tutte le transazioni</translation>
    </message>
    <message>
        <source>Hide transaction list</source>
        <translation>Nascondi l&apos;elenco delle transazioni</translation>
    </message>
    <message>
        <source>Show transaction list</source>
        <translation>Mostra l&apos;elenco delle transazioni</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Backup eseguito?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Prima di procedere, verifica che il backup sia recente.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Il firmware è aggiornato.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Controlla il dispositivo per ulteriori istruzioni.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Stato dell&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Il software è aggiornato.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Stato dell&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware aggiornato</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Il dispositivo è ora aggiornato.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Stai cercando di aprire un link WalletConnect da una pagina web, ma hai del lavoro non terminato aperto. Vuoi chiudere le finestre attive e avviare WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.</source>
        <translation>Un altro sito chiede di connettersi. È connesso un solo sito alla volta: rifiutalo, oppure lascia che il suo link attenda la fine della sessione con il sito connesso.</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Let it wait</source>
        <translation>Lascia in attesa</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the firmware update, so the update did not finish. Connect and unlock your Tessaro, then start the update again.</source>
        <translation>Il tuo Tessaro è stato scollegato durante l&apos;aggiornamento del firmware, quindi l&apos;aggiornamento non è terminato. Collega e sblocca il tuo Tessaro, poi avvia di nuovo l&apos;aggiornamento.</translation>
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
        <translation>Fai clic qui per modificare il nome del portafoglio</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Fai clic qui per copiare il nome dell&apos;account</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Fai clic qui per copiare l&apos;indirizzo</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>INVIA</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Non hai fondi sufficienti in questo portafoglio per eseguire questa azione</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>SCAMBIA</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RICEVI</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Menu del portafoglio</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Copia il nome dell&apos;account</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia l&apos;indirizzo</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Il server remoto non supporta i portafogli proposti</translation>
    </message>
    <message>
        <source>Connection request asks for a method this wallet does not support</source>
        <translation>La richiesta di connessione chiede un metodo che questo portafoglio non supporta</translation>
    </message>
    <message>
        <source>Connection request asks for an event this wallet does not support</source>
        <translation>La richiesta di connessione chiede un evento che questo portafoglio non supporta</translation>
    </message>
    <message>
        <source>Connection request is malformed</source>
        <translation>La richiesta di connessione non è ben formata</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>La valuta richiesta %1 non è attivata</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Nessun portafoglio per la valuta richiesta %1</translation>
    </message>
    <message>
        <source>The site did not receive the answer: the relay could not be reached in time.</source>
        <translation>Il sito non ha ricevuto la risposta: il relay non è stato raggiunto in tempo.</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>La richiesta di connessione contiene una valuta sconosciuta</translation>
    </message>
    <message>
        <source>Connection request names no currency this wallet holds</source>
        <translation>La richiesta di connessione non indica alcuna valuta presente in questo portafoglio</translation>
    </message>
    <message>
        <source>The connection request has expired. Open a new link from the site.</source>
        <translation>La richiesta di connessione è scaduta. Apri un nuovo link dal sito.</translation>
    </message>
    <message>
        <source>The site was not told that the session ended: the relay could not be reached. End the session on the site too.</source>
        <translation>Il sito non è stato informato della fine della sessione: il relay non è stato raggiunto. Termina la sessione anche sul sito.</translation>
    </message>
    <message>
        <source>While the wallet was locked it asked for %1, which was refused: the site was told that the wallet is locked.</source>
        <translation>Mentre il portafoglio era bloccato, il sito ha chiesto %1, richiesta rifiutata: il sito è stato informato che il portafoglio è bloccato.</translation>
    </message>
    <message>
        <source>Its request expired before it was answered. The site was told so.</source>
        <translation>La sua richiesta è scaduta prima di ricevere risposta. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>The session with the site has expired. Open a new link from the site to connect again.</source>
        <translation>La sessione con il sito è scaduta. Apri un nuovo link dal sito per connetterti di nuovo.</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>The site sent a message larger than any request, and the connection was closed.</source>
        <translation>Il sito ha inviato un messaggio più grande di qualsiasi richiesta e la connessione è stata chiusa.</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Chain ID: %1</source>
        <translation>Chain ID: %1</translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation>Contratto: %1</translation>
    </message>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Errore durante la decodifica dei dati della transazione</translation>
    </message>
    <message>
        <source>It asked to sign typed data holding a list (%1), which this wallet cannot sign. The site was told so.</source>
        <translation>Il sito ha chiesto di firmare dati tipizzati contenenti un elenco (%1), che questo portafoglio non può firmare. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It asked to send a token call that also sends %1 of its own, which this wallet cannot sign. The site was told so.</source>
        <translation>Il sito ha chiesto di inviare una chiamata di token che invia anche %1 propri, che questo portafoglio non può firmare. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Da: %1</translation>
    </message>
    <message>
        <source>To: a new contract</source>
        <translation>A: un nuovo contratto</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Importo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Call data: %n bytes</source>
        <translation>
            <numerusform>Dati della chiamata: %n byte</numerusform>
            <numerusform>Dati della chiamata: %n byte</numerusform>
        </translation>
    </message>
    <message>
        <source>Transaction: %1</source>
        <translation>Transazione: %1</translation>
    </message>
    <message>
        <source>It asked to sign typed data nested deeper than %1 levels, which this wallet cannot sign. The site was told so.</source>
        <translation>Il sito ha chiesto di firmare dati tipizzati annidati oltre %1 livelli, che questo portafoglio non può firmare. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It asked to create a contract (a transaction with no recipient), which this wallet does not do. The site was told so.</source>
        <translation>Ha chiesto di creare un contratto (una transazione senza destinatario), cosa che questo wallet non fa. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It asked to sign a message that is not text, which this wallet cannot read. The site was told so.</source>
        <translation>Ha chiesto di firmare un messaggio che non è testo, che questo wallet non può leggere. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It sent a transaction whose &quot;%1&quot; this wallet cannot read, so nothing was signed. The site was told so.</source>
        <translation>Ha inviato una transazione il cui «%1» questo wallet non può leggere, quindi non è stato firmato nulla. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It sent a transaction of type %1, which this wallet does not sign. The site was told so.</source>
        <translation>Ha inviato una transazione di tipo %1, che questo wallet non firma. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction whose instruction %1 has %2 in its data, which is not a byte. The site was told so.</source>
        <translation>Il sito ha chiesto di firmare una transazione Solana la cui istruzione %1 ha %2 nei dati, che non è un byte. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature that has %1 in it, which is not a byte. The site was told so.</source>
        <translation>Il sito ha chiesto di firmare una transazione Solana con una firma che contiene %1, che non è un byte. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It asked to sign a Tron transaction whose txID (%1) is not the hash of its raw data, which this wallet does not sign. The site was told so.</source>
        <translation>Il sito ha chiesto di firmare una transazione Tron il cui txID (%1) non è l&apos;hash dei suoi dati grezzi, cosa che questo portafoglio non firma. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>non è un testo</translation>
    </message>
    <message>
        <source>It sent a transaction with an access list, which this wallet cannot sign, so nothing was signed. The site was told so.</source>
        <translation>Ha inviato una transazione con una lista di accesso, che questo wallet non può firmare, quindi non è stato firmato nulla. Il sito ne è stato informato.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature of %1 bytes, where a signature is %2. The site was told so.</source>
        <translation>Il sito ha chiesto di firmare una transazione Solana con una firma di %1 byte, mentre una firma ne ha %2. Il sito ne è stato informato.</translation>
    </message>
</context>
<context>
    <name>WalletConnectCamera</name>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Collega una webcam al computer oppure copia/incolla qui sotto l&apos;URL WalletConnect. Tieni presente che potrebbe essere necessario riavviare l&apos;applicazione Tessaro dopo aver collegato una webcam.</translation>
    </message>
</context>
<context>
    <name>WalletConnectRequests</name>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Devi selezionare almeno un portafoglio per ogni valuta richiesta!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Devi selezionare almeno un portafoglio per %1!</translation>
    </message>
    <message>
        <source>You must select at least one wallet!</source>
        <translation>Devi selezionare almeno un portafoglio!</translation>
    </message>
    <message>
        <source>Error generating transaction! Please try again!</source>
        <translation>Errore durante la generazione della transazione! Riprova!</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Richiesta di approvazione WalletConnect ricevuta.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Richiesta di transazione WalletConnect ricevuta.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Continua nell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Accesso non standard!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>È un messaggio standard, ma per un altro dominio! Continua solo se sai cosa stai facendo, potrebbe essere una truffa!</translation>
    </message>
    <message>
        <source>Nothing was sent to the site.</source>
        <translation>Non è stato inviato nulla al sito.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Approvazione in corso</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Tessaro!</source>
        <translation>Approva l&apos;accesso ai tuoi portafogli in Tessaro!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Verificato - Dominio corrispondente</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Non verificato</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>ATTENZIONE - Dominio non corrispondente!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>ATTENZIONE - Noto come malevolo!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Richiesta di firma WalletConnect ricevuta.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transazione generata!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Action was cancelled.</source>
        <translation>L&apos;azione è stata annullata.</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Dati firmati.</translation>
    </message>
    <message>
        <source>WalletConnect request refused.</source>
        <translation>Richiesta WalletConnect rifiutata.</translation>
    </message>
    <message>
        <source>The site&apos;s signed transaction was broadcast:</source>
        <translation>La transazione firmata dal sito è stata trasmessa:</translation>
    </message>
    <message>
        <source>The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro.</source>
        <translation>La transazione è stata firmata e consegnata al sito, che la trasmette da sé. Tessaro non ha trasmesso nulla.</translation>
    </message>
    <message>
        <source>Its session ended before its request was answered. Nothing was signed.</source>
        <translation>La sua sessione è terminata prima che la sua richiesta ricevesse risposta. Non è stato firmato nulla.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the site&apos;s message. Nothing was signed.</source>
        <translation>Il tuo Tessaro è stato scollegato mentre firmava il messaggio del sito. Non è stato firmato nulla.</translation>
    </message>
</context>
<context>
    <name>WalletConnectSiteInfo</name>
    <message>
        <source>Site:</source>
        <translation>Sito:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Hidden or reordering characters of the site shown as [U+...]</source>
        <translation>Caratteri nascosti o di riordino del sito mostrati come [U+...]</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
</context>
<context>
    <name>WalletConnectStages</name>
    <message>
        <source>ERROR: This URL is expired or invalid! </source>
        <translation>ERRORE: questo URL è scaduto o non valido! </translation>
    </message>
    <message>
        <source>Refresh your client app, to get new URL (QR code)!</source>
        <translation>Aggiorna l&apos;app client per ottenere un nuovo URL (codice QR)!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Impossibile connettersi a WalletConnect, URL errato o scaduto!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>La verifica del sito ha restituito %1&lt;br&gt;Sei sicuro di voler procedere?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WalletConnectWalletRow</name>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>Con il protocollo WalletConnect v1 puoi selezionare una sola valuta!</translation>
    </message>
</context>
<context>
    <name>WalletRevealMenu</name>
    <message>
        <source>Reveal private key</source>
        <translation>Rivela chiave privata</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Rivelare la chiave privata di questo portafoglio lo contrassegnerà per sempre come non sicuro. Per la massima sicurezza ti consigliamo di creare un nuovo portafoglio sicuro.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Password del portafoglio:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Per rivelare la chiave privata di questo portafoglio devi inserirne la password.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>RIVELA PORTAFOGLIO</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet.</source>
        <translation>Inserisci il PIN del portafoglio sul tuo Tessaro per rivelarne la chiave privata.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
</context>
<context>
    <name>WalletSubMenuLines</name>
    <message>
        <source>Manage NFTs</source>
        <translation>Gestisci NFT</translation>
    </message>
    <message>
        <source>Enable %1 wallet to enable this button</source>
        <translation>Attiva il portafoglio %1 per abilitare questo pulsante</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (nessun fondo Shelley disponibile)</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (occupato)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Dettagli del pool</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nessuno stake pool disponibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Devi prima prelevare le ricompense.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Preleva ricompense</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Il tipo di portafoglio principale %1 di questo portafoglio non contiene fondi sufficienti per inviare questo token. Invia un po&apos; di %1 al portafoglio:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Per maggiori informazioni consulta %1</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>questo articolo</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Governance</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Astieniti dal voto</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Astieniti dal voto</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Devi prima registrare l&apos;indirizzo di staking.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Voto di sfiducia</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Voto di sfiducia</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Delega a un DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Delega a un DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Dettagli DRep</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Apri portafoglio principale</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Attiva %1 per abilitare questo pulsante</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Copia su altra rete</translation>
    </message>
    <message>
        <source>Copy to type</source>
        <translation>Copia su altro tipo</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Trasferisci all&apos;esterno</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>Devi prima attivare WalletConnect in Impostazioni/Preferenze!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Attiva WalletConnect per usare questa funzione.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Password del portafoglio</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Modifica della password del portafoglio per %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Elenco transazioni</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Mostra portafoglio</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Nascondi portafoglio</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Sei sicuro di voler nascondere questo portafoglio?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Proteggi ora</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Rinomina portafoglio</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Firma messaggio</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Il tuo firmware è troppo vecchio e va aggiornato subito!</translation>
    </message>
    <message>
        <source>The message is not valid hex data: it must be pairs of hex digits, optionally after &quot;0x&quot; and with blanks between the pairs.</source>
        <translation>Il messaggio non è composto da dati esadecimali validi: devono essere coppie di cifre esadecimali, eventualmente precedute da &quot;0x&quot; e con spazi tra le coppie.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Password del portafoglio:</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Per firmare un messaggio con questo portafoglio devi inserirne la password.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to sign the data.</source>
        <translation>Inserisci il PIN del portafoglio sul tuo Tessaro per firmare i dati.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Rivela chiave privata</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verifica portafoglio</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Password del portafoglio: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Inserisci la password per verificare che password e PIN del portafoglio siano corretti.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Indirizzo del portafoglio: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Nome del portafoglio: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Inserisci il PIN del portafoglio sul tuo Tessaro per verificarne password e PIN.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>PIN e password del portafoglio sono corretti.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Rileva token</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definizioni dei token personalizzati</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Non sono state trovate nuove definizioni di token personalizzati per questo portafoglio.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Cancella portafoglio</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> NON C&apos;È MODO DI ANNULLARE QUESTA OPERAZIONE SE NON HAI UN BACKUP!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>SEI ASSOLUTAMENTE SICURO DI VOLER ELIMINARE QUESTO PORTAFOGLIO?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Per cancellare questo portafoglio devi inserirne la password</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>CANCELLA PORTAFOGLIO</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to erase the wallet.</source>
        <translation>Inserisci il PIN del portafoglio sul tuo Tessaro per cancellare il portafoglio.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>ELIMINANDO QUESTO PORTAFOGLIO PERDERAI ANCHE L&apos;ACCESSO A TUTTI I TOKEN %1 LEGATI AL SEGUENTE PORTAFOGLIO:</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the verification, so the wallet password and PIN were not checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected and unlocked.</source>
        <translation>Il tuo Tessaro è stato scollegato durante la verifica, quindi la password e il PIN del portafoglio non sono stati controllati. Sul dispositivo non è cambiato nulla; verifica di nuovo il portafoglio quando il tuo Tessaro sarà collegato e sbloccato.</translation>
    </message>
    <message>
        <source>Your Tessaro did not hide the wallet: it is shown as before.</source>
        <translation>Il tuo Tessaro non ha nascosto il portafoglio: resta visibile.</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the wallet again: it stays hidden.</source>
        <translation>Il tuo Tessaro non ha mostrato di nuovo il portafoglio: resta nascosto.</translation>
    </message>
</context>
<context>
    <name>WalletTexts</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Importo delle ricompense di staking: </translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Stake ridelegato al pool con ID %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Stake delegato al pool con ID %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Per poter spendere le ricompense devi eseguire un&apos;azione Staking-&gt;Governance!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegato al DRep con ID %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>Ci sono %1 ADA in input di tipo Byron: questo importo non conta per le ricompense della delega. Puoi correggerlo inviando tutti i fondi a un indirizzo di tipo Shelley.</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Questo portafoglio</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>è sicuro!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NON è sicuro!</translation>
    </message>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Recupero dei dati di scambio, attendi...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Nessuna coppia disponibile per %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Stai cercando di copiare l&apos;indirizzo del portafoglio bounty di Tessaro. NON devi inviare fondi a questo indirizzo!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>QUESTO È IL PORTAFOGLIO BOUNTY DI TESSARO. NON INVIARE FONDI A QUESTO INDIRIZZO: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIATO!</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Aggiornato %1</translation>
    </message>
    <message>
        <source>The balance could not be refreshed since %1: it may no longer be current.</source>
        <translation>Non è stato possibile aggiornare il saldo da %1: potrebbe non essere più attuale.</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIA INDIRIZZO</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>INVIA</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Non hai fondi sufficienti in questo portafoglio per eseguire questa azione</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Per questa valuta non è disponibile alcuno scambio con fiat e non ne hai abbastanza per scambiarla.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>SCAMBIA</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Copia il nome dell&apos;account</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia l&apos;indirizzo</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RICEVI</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Menu del portafoglio</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>MODALITÀ SOLA LETTURA</translation>
    </message>
</context>
</TS>
