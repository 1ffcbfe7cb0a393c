<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Potrdite novo ime denarnice na svojem Tessaru</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>The wallet is no longer in the list: its name was not changed.</source>
        <translation>Denarnice ni več na seznamu: njeno ime ni bilo spremenjeno.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Podatki o denarnici so bili uspešno spremenjeni.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Brisanje ni uspelo</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Denarnica izbrisana</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Denarnica je bila uspešno izbrisana</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Razkritje uspelo</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>Zasebni ključ denarnice je bil uspešno razkrit. Denarnica je zdaj označena kot nezavarovana.</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Razkritje ni uspelo</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Zasebnega ključa ni mogoče razkriti, preberite članek podpore </translation>
    </message>
    <message>
        <source>here</source>
        <translation>tukaj</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> za več informacij.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Odstrani iz priljubljenih</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj med priljubljene</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Upravljaj vse NFT-je denarnice %1</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Bazeni za zastavljanje</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Ni razpoložljivih bazenov za zastavljanje! Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DRep-i</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj novo denarnico</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Upravljaj denarnice</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMACIJA</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 je žeton v omrežju %1. Ustvarili boste denarnico v omrežju %1, ki jo lahko uporabljate za %3 in vse žetone omrežja %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there.</source>
        <translation>Vaš Tessaro je bil odklopljen med brisanjem denarnice, zato ni mogoče vedeti, ali je bila denarnica izbrisana. Ko bo Tessaro znova odklenjen, bo seznam denarnic pokazal, ali je denarnica še tam.</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>UPORABLJENO / SKUPAJ</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Izbrane teme »%1« ni mogoče najti. Vračam privzeto temo.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Tema »%1« vsebuje napako vrste %2 v lastnosti %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>NAPAKA TEME</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Vračam temo.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Začasno skrij pasice. Znova jih lahko ročno omogočite v možnostih.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Pasice bodo skrite, dokler ne bomo imeli česa novega za prikaz. Pasice lahko kadar koli znova omogočite v Nastavitve-&gt;Možnosti.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Wallets</source>
        <translation>Denarnice</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Vnesite besedilo za iskanje denarnic ...</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Ime denarnice</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Več</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Znesek (fiat)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Dejanja</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Ime </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Omrežje </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Zbirka NFT</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Izbrana denarnica</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>Najdeni NFT-ji</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Razvrsti po</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Omrežje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Združi po zbirki</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Vnesite besedilo za iskanje NFT-jev ...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Predogled NFT</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Za predogled tukaj (če je na voljo) premaknite kazalec nad NFT.</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Bazeni za zastavljanje</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Vnesite besedilo za iskanje bazenov ...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Ukinjen</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>V ukinjanju</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiven</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasičenost</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Prikaži prazne bazene</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Prikaži zasičene bazene</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/ZGOŠČENA VREDNOST</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>IME/OPIS</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>FIKSNI STROŠKI</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARŽA</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>ZASIČENOST</translation>
    </message>
</context>
<context>
    <name>BigTransactionsHeader</name>
    <message>
        <source>TYPE</source>
        <translation>VRSTA</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>ZNESEK</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>PROVIZIJA</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>OD</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>ZA</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>ZGOŠČENA VREDNOST TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATUM IN ČAS</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Napaka pri pisanju v </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>Transaction data was exported succesfully.</source>
        <translation>Podatki o transakcijah so bili uspešno izvoženi.</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcije</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Za to vrsto denarnice ni mogoče prikazati transakcij, pošiljanje, prejemanje in stanje pa so še vedno na voljo. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Kliknite tukaj za več informacij.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Vnesite besedilo za iskanje transakcij ...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Končano</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>V teku</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Zavrnjeno</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Neželeno</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Vrste</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Poslano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Prejeto</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Omrežno dejanje</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Izberite datoteko za izvoz</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Preklicano</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>Izvoz podatkov o transakcijah je bil preklican.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Seznam transakcij zagotavlja %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>MENJAVA V TEKU</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>MENJAVA %1 V TEKU</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 ZAMENJANO V %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>MENJAVA POVRNJENA</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>MENJAVA %1 POVRNJENA</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>KLIKNITE TUKAJ – MENJAVO JE TREBA PREVERITI</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>POSLAN ŽETON</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>PREJET ŽETON</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>POSLANO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>PREJETO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>USTVARJANJE RAČUNA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRACIJA</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRACIJA NASLOVA</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>PREKLIC REGISTRACIJE</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>PREKLIC REGISTRACIJE NASLOVA</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRANJE</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGIRANJE BAZENU</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DEJANJE DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>ODOBRITEV</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>ODHODNI PRENOS</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>POSLAN NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>PREJET NFT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>MENJAVA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEZNANO</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>To transakcijo zadržuje menjalnica. Za preverjanje vaše identitete zahteva vaše osebne podatke.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transakcije&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Potrebno je preverjanje KYC</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Pošljite e-poštno sporočilo z naslednjimi podatki:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Za&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>in osebje menjalnice vas bo kontaktiralo.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Manjka definicija žetona po meri</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Izberite kamero</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Certificate error</source>
        <translation>Napaka potrdila</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Dosežena omejitev zahtev API</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Nepopolni podatki</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznana napaka</translation>
    </message>
    <message>
        <source>Error(s):</source>
        <translation>Napake:</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Kliknite za urejanje nastavitev omrežja %1!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Težave s povezavo, podatki so %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>omejeni</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nedosegljivi</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Omrežje %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Težave z omrežjem</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Delni znesek, trenutno niso na voljo vsi podatki denarnice.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Napaka povezave</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Še ni odgovora</translation>
    </message>
</context>
<context>
    <name>CustomNetworkChainRow</name>
    <message>
        <source>Test network</source>
        <translation>Testno omrežje</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Opuščeno omrežje</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Omrežje v preizkusu</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcMenu</name>
    <message>
        <source>Select RPC URL</source>
        <translation>Izberite URL RPC</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Odzivni čas</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcRow</name>
    <message>
        <source>Unreachable</source>
        <translation>Nedosegljivo</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>Višina blokov RPC ni posodobljena.</translation>
    </message>
</context>
<context>
    <name>CustomNetworkSearchMenu</name>
    <message>
        <source>Search EVM networks</source>
        <translation>Iskanje omrežij EVM</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Vnesite ime omrežja/ID verige</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Vključi testna omrežja</translation>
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
        <translation>Kopiraj ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiven</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moč glasu</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Cilji</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivacija</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Kvalifikacije</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Polog</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Delegirani predstavniki (DRep-i)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Vnesite ID ali ime za iskanje ...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiven</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/ime</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moč glasu</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transakcija prekinjena</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Nobena transakcija ne bo mogoča, ker so vsa sredstva trenutno zasedena ali nedosegljiva.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>Skupni znesek (vključno s trenutnimi provizijami) v tej denarnici je prenizek za transakcijo.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>VSE</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>PRETVORI VSE</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>ODOBRI VSE</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>PRENESI VSE (ODOBRENO)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>PRENESI VSE</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>POŠLJI VSE</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>%1 %2 ni mogoče položiti! Vaše stanje je prenizko!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>Najmanjši znesek je %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>Največji znesek je %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ta znesek je previsok za ta menjalni par.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Iz te denarnice imate trenutno na voljo za pošiljanje le %1 %2.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Nezadostna sredstva za znesek. Denarnice %1 morajo rezervirati %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Zaradi višjih provizij za pospešitev ni dovolj sredstev za to transakcijo.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>V nadrejeni denarnici ni dovolj sredstev za provizijo</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>%1 %2 ni mogoče poslati, najmanjši znesek je %3 %2.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Nezadostna sredstva za znesek.</translation>
    </message>
    <message>
        <source>Lower the amount or put additional funds in this wallet.</source>
        <translation>Znižajte znesek ali v to denarnico položite dodatna sredstva.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Neomejeno</translation>
    </message>
    <message>
        <source>%1 (changed from the site&apos;s %2)</source>
        <translation>%1 (spremenjeno; stran je zahtevala %2)</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Napaka pri ustvarjanju naprave samo za ogled. Koda napake: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>Naprava samo za ogled je bila uspešno znova ustvarjena.</translation>
    </message>
    <message>
        <source>Tessaro removed support for %1. You can still export your private keys to be used with other wallets.</source>
        <translation>Tessaro ne podpira več %1. Zasebne ključe lahko še vedno izvozite za uporabo v drugih denarnicah.</translation>
    </message>
    <message>
        <source>More details available </source>
        <translation>Več podrobnosti je na voljo </translation>
    </message>
    <message>
        <source>here</source>
        <translation>tukaj</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Neznana valuta¸ (-1)</translation>
    </message>
    <message>
        <source>No update service</source>
        <translation>Ni storitve za posodobitve</translation>
    </message>
    <message>
        <source>This build of Tessaro has no update service, so it cannot check for updates.</source>
        <translation>Ta različica Tessara nima storitve za posodobitve, zato ne more preverjati posodobitev.</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Odpri povezavo</translation>
    </message>
    <message>
        <source>This link leads to an address outside Tessaro:</source>
        <translation>Ta povezava vodi na naslov zunaj Tessara:</translation>
    </message>
    <message>
        <source>Open it in your browser?</source>
        <translation>Jo želite odpreti v brskalniku?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>KRITIČNO OPOZORILO</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMACIJA</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>RAZUMEM</translation>
    </message>
    <message>
        <source>A name cannot hold the control character %1.</source>
        <translation>Ime ne sme vsebovati krmilnega znaka %1.</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Naprava odklopljena</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its view-only copy was being made. The copy was not updated, and the one made before is kept; update it again once your Tessaro is connected and unlocked.</source>
        <translation>Vaš Tessaro je bil odklopljen med izdelavo njegove kopije samo za ogled. Kopija ni bila posodobljena, prejšnja je ohranjena; posodobite jo znova, ko bo Tessaro priklopljen in odklenjen.</translation>
    </message>
</context>
<context>
    <name>GlobalsHelpers</name>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Strežnik ni dosegljiv. Preverite omrežno povezavo ali %1.</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>našo stran o stanju strežnikov</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Dejanje ste preklicali.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija bi presegla vašo končno omejitev CPU in je bila zavrnjena. Prilagodite jo.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija bi presegla vašo končno omejitev RAM in je bila zavrnjena. Prilagodite jo.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija bi presegla vašo končno omrežno omejitev in je bila zavrnjena. Prilagodite jo.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>Vozlišče EOS je preobremenjeno, poskusite to transakcijo znova pozneje.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Vaš Tessaro je bil med občutljivo operacijo odklopljen, takoj ga obnovite iz varnostne kopije! Denarnice morda manjkajo ali so poškodovane.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Pri pripravi posodobitve je prišlo do napake. Preverite internetno povezavo in poskusite znova ali se obrnite na podporo, če se težava ponavlja</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Prenos posodobitve ste preklicali.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Pri prenosu posodobitve je prišlo do napake. Poskusite znova pozneje ali se obrnite na podporo, če se težava ponavlja.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Pri obnavljanju iz varnostne kopije je prišlo do napake. Preverite kartico SD.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Vaša naprava se vede zlonamerno, ne uporabljajte je več in sledite navodilom na </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> tej spletni strani</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>Transakcija je bila zavrnjena zaradi dvojne porabe. Počakati morate, da se prejšnja transakcija zaključi.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Omejitev gas in/ali cena gas sta prenizki, vaša transakcija je bila zavrnjena, sredstva pa so nedotaknjena.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Provizija za transakcijo je prenizka, vaša transakcija je bila zavrnjena, sredstva pa so nedotaknjena.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>Transakcija je bila zavrnjena zaradi nezadostnih sredstev, vaša sredstva so nedotaknjena.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Pošiljate več, kot je na voljo.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Ciljna oznaka je obvezna.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Denarnica s tem zasebnim ključem že obstaja!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>Kartice SD ni mogoče najti. Preverite, ali je kartica SD pravilno vstavljena.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Napaka pri ustvarjanju varnostne kopije. Vaša kartica SD je morda poškodovana.</translation>
    </message>
    <message>
        <source>Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Napaka pri ustvarjanju varnostne kopije. Tessaro ne more pisati na kartico SD, ker je nepravilno formatirana. Poskusite z drugo kartico SD ali jo formatirajte v FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Ta znesek je previsok za ta menjalni par. Poskusite znova z nižjim zneskom ali se obrnite na podporo menjalnice.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>Menjalnica ni dosegljiva, poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>Geslo ali PIN denarnice je bil napačen.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>Kartica SD je bila med operacijo odstranjena.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Transakcije za pospešitev ni mogoče ustvariti, ker je bila izvirna transakcija že uspešno zaključena.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Transakcije za pospešitev ni mogoče ustvariti zaradi manjkajočih podatkov. Poskusite znova čez nekaj minut.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Ta znesek je previsok za to transakcijo, poskusite znova z nižjim zneskom.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Napačni parametri!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Dejanje ste preklicali na napravi.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Pri kopiranju vaše denarnice je prišlo do napake (ID: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Predolgo ste čakali s potrditvijo dejanja na napravi.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>Naprava se ni pravočasno odzvala.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Napačno geslo ali PIN. Poskusite znova.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Notranja napaka. Obrnite se na podporo, povejte, kaj ste počeli, in jim posredujte te podatke: %1 0x%2</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Uporabljate nepodprto konfiguracijo in lahko naletite na težave. Odpravite jih tako, da %1 posodobite na najnovejšo različico.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>vdelano programsko opremo</translation>
    </message>
    <message>
        <source>application</source>
        <translation>aplikacijo</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Compatibility Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash, nova oblika</translation>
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
        <translation>Žeton Solana</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Neznana vrsta(%1)</translation>
    </message>
    <message>
        <source>The node service did not accept the transaction: it was not sent, and your funds are untouched. Please try again later.</source>
        <translation>Storitev vozlišča transakcije ni sprejela: ni bila poslana, vaša sredstva so nedotaknjena. Poskusite znova pozneje.</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked.</source>
        <translation>Vaš Tessaro je bil odklopljen med podpisovanjem sporočila. Nič ni bilo podpisano; sporočilo znova podpišite, ko bo Tessaro priklopljen in odklenjen.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>Kliknite tukaj za več informacij o %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Omrežje %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Prilagojene nastavitve omrežja %1!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Podrobnosti niso na voljo.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Razpon 24 ur</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Tržna kapitalizacija</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Obseg trgovanja v 24 urah</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Popolnoma razredčeno vrednotenje</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Ponudba v obtoku</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Skupna ponudba</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Grafikon cene %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Zadnja posodobitev %2. Valuta %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 ur</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Teden</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mesec</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Leto</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Zagotavlja %1</translation>
    </message>
</context>
<context>
    <name>Init.class</name>
    <message>
        <source>Abstain from voting</source>
        <translation>Vzdržan glas</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Nezaupnica</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Glasuj za DRep
%1</translation>
    </message>
</context>
<context>
    <name>LockedScreenClassic</name>
    <message>
        <source>Device disconnected</source>
        <translation>Naprava odklopljena</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global password.</source>
        <translation>Vaš Tessaro je bil odklopljen, preden je bil odklenjen. Znova ga priključite in vnesite globalno geslo.</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Izberite napravo</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Vnesite globalni PIN na izbrani napravi</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Shranjeno je že drugo globalno geslo. Ga želite zamenjati s pravkar vnesenim geslom?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Napačno geslo ali PIN</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>Globalno geslo ali globalni PIN je bil napačen, poskusite znova</translation>
    </message>
    <message>
        <source>Tessaro %1  [%2]</source>
        <translation>Tessaro %1  [%2]</translation>
    </message>
    <message>
        <source>Welcome to your Tessaro</source>
        <translation>Dobrodošli v svojem Tessaru</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometrija je na voljo</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Vnesite globalno geslo</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nobena naprava ni izbrana</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Ni zaznane naprave</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za ogled</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Naprava %1 povezana %2</translation>
    </message>
    <message>
        <source> &lt;font color=&quot;%1&quot;&gt;(View only mode)&lt;/font&gt;</source>
        <translation> &lt;font color=&quot;%1&quot;&gt;(način samo za ogled)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Inicializiram novo napravo?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Povezana je nova naprava, jo želite zdaj inicializirati? &lt;br&gt;S tem boste zaklenili trenutno denarnico</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Denarnice so za drobiž.</translation>
    </message>
    <message>
        <source>Tessaro Is For Safe Keeping.</source>
        <translation>Tessaro je za varno hrambo.</translation>
    </message>
    <message>
        <source>Learn more about Tessaro and the security we use to keep your tokens and coins safe.</source>
        <translation>Izvedite več o Tessaru in varnosti, s katero ščitimo vaše žetone in kovance.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Ostanite mirni.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Na Luno.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Čuvam vaše NFT-je.</translation>
    </message>
    <message>
        <source>Tessaro %1</source>
        <translation>Tessaro %1</translation>
    </message>
    <message>
        <source>Type your global password, then unlock: nothing was sent to your Tessaro.</source>
        <translation>Vpišite globalno geslo, nato odklenite: Tessaru ni bilo poslano nič.</translation>
    </message>
    <message>
        <source>The device changed: type the password again</source>
        <translation>Naprava se je spremenila: znova vpišite geslo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odkleni</translation>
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
        <translation>Naprava je zaznala poškodovano denarnico. To je resna težava, ki zahteva obnovitev iz varnostne kopije. Obrnite se na podporo.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Pri branju denarnic je prišlo do težave, obrnite se na podporo s tem sporočilom: %1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>NAPAKA TEME</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Izbrane teme »%1« ni mogoče najti. Vračam privzeto temo.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Tema »%1« vsebuje napako vrste %2 v lastnosti %3. Vračam privzeto temo</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Izberite temo</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Primerjalna fiat valuta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Uporabi biometrijo</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Napredni način</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Uporabljena vrsta naslova Bitcoin</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio</source>
        <translation>Prikaži valute brez sredstev v portfelju</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets</source>
        <translation>Upoštevaj stanje skritih denarnic</translation>
    </message>
    <message>
        <source>Automatic update check</source>
        <translation>Samodejno preverjanje posodobitev</translation>
    </message>
    <message>
        <source>Enable WalletConnect</source>
        <translation>Omogoči WalletConnect</translation>
    </message>
    <message>
        <source>Enable wallet name lookups</source>
        <translation>Omogoči iskanje imen denarnic</translation>
    </message>
    <message>
        <source>Show banners on main screen</source>
        <translation>Prikaži pasice na glavnem zaslonu</translation>
    </message>
    <message>
        <source>Text zoom factor</source>
        <translation>Povečava besedila</translation>
    </message>
    <message>
        <source>Confirmations until accepted</source>
        <translation>Potrditve do sprejema</translation>
    </message>
    <message>
        <source>Warn me if fee exceeds</source>
        <translation>Opozori me, če provizija preseže</translation>
    </message>
    <message>
        <source>Inactivity auto log out after</source>
        <translation>Samodejna odjava po neaktivnosti</translation>
    </message>
    <message>
        <source>Log events on next application start</source>
        <translation>Beleži dogodke ob naslednjem zagonu aplikacije</translation>
    </message>
    <message>
        <source>Show hidden wallets</source>
        <translation>Prikaži skrite denarnice</translation>
    </message>
    <message>
        <source>Show spam transactions</source>
        <translation>Prikaži neželene transakcije</translation>
    </message>
    <message>
        <source>Mark ERC-20 tokens</source>
        <translation>Označi žetone ERC-20</translation>
    </message>
    <message>
        <source>Messages not to show again</source>
        <translation>Sporočila, ki se ne prikažejo več</translation>
    </message>
    <message>
        <source>Window size and position</source>
        <translation>Velikost in položaj okna</translation>
    </message>
    <message>
        <source>Price chart period</source>
        <translation>Obdobje grafikona cen</translation>
    </message>
    <message>
        <source>Side panels</source>
        <translation>Stranske plošče</translation>
    </message>
    <message>
        <source>Portfolio view</source>
        <translation>Pogled portfelja</translation>
    </message>
    <message>
        <source>NFT view</source>
        <translation>Pogled NFT</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Omrežja po meri</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Žetoni po meri</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrite valute</translation>
    </message>
    <message>
        <source>Favourite currencies</source>
        <translation>Priljubljene valute</translation>
    </message>
    <message>
        <source>settings of a device</source>
        <translation>nastavitve naprave</translation>
    </message>
    <message>
        <source>one other setting</source>
        <translation>še ena nastavitev</translation>
    </message>
    <message numerus="yes">
        <source>%n other settings</source>
        <translation>
            <numerusform>še %n nastavitev</numerusform>
            <numerusform>še %n nastavitvi</numerusform>
            <numerusform>še %n nastavitve</numerusform>
            <numerusform>še %n nastavitev</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Nastavitev ni mogoče shraniti</translation>
    </message>
    <message>
        <source>Tessaro cannot write its settings file %1. Nothing you change will be saved until the folder %2 is writable.</source>
        <translation>Tessaro ne more pisati v svojo datoteko z nastavitvami %1. Nobena sprememba ne bo shranjena, dokler mapa %2 ne bo zapisljiva.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. What could not be read back was left out; every setting that could be read was kept.</source>
        <translation>Datoteke z nastavitvami ni bilo mogoče v celoti prebrati. Kar ni bilo mogoče prebrati, je bilo izpuščeno; vse nastavitve, ki jih je bilo mogoče prebrati, so ohranjene.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 in še %n</numerusform>
            <numerusform>%1 in še %n</numerusform>
            <numerusform>%1 in še %n</numerusform>
            <numerusform>%1 in še %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. These settings could not be read back and may be missing or wrong: %1.</source>
        <translation>Datoteke z nastavitvami ni bilo mogoče v celoti prebrati. Teh nastavitev ni bilo mogoče prebrati in morda manjkajo ali so napačne: %1.</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>Datoteka z nastavitvami je poškodovana</translation>
    </message>
    <message>
        <source>The damaged file is kept unchanged at %1.</source>
        <translation>Poškodovana datoteka je ohranjena nespremenjena v %1.</translation>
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
        <translation>Napaka: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>network</source>
        <translation>omrežje</translation>
    </message>
</context>
<context>
    <name>NameRoom</name>
    <message>
        <source>A name cannot be empty.</source>
        <translation>Ime ne sme biti prazno.</translation>
    </message>
    <message>
        <source>letters outside A to Z, &quot;&lt;&quot; and &quot;&gt;&quot; take 2 to 4 bytes each</source>
        <translation>črke, ki niso od A do Z, ter &quot;&lt;&quot; in &quot;&gt;&quot; zasedejo po 2 do 4 bajte</translation>
    </message>
    <message>
        <source>letters outside A to Z take 2 to 4 bytes each</source>
        <translation>črke, ki niso od A do Z, zasedejo po 2 do 4 bajte</translation>
    </message>
    <message numerus="yes">
        <source>Too long: a name holds at most %n bytes, and this one takes %1 (%2).</source>
        <translation>
            <numerusform>Predolgo: ime ima lahko največ %n bajt, to pa jih zaseda %1 (%2).</numerusform>
            <numerusform>Predolgo: ime ima lahko največ %n bajta, to pa jih zaseda %1 (%2).</numerusform>
            <numerusform>Predolgo: ime ima lahko največ %n bajte, to pa jih zaseda %1 (%2).</numerusform>
            <numerusform>Predolgo: ime ima lahko največ %n bajtov, to pa jih zaseda %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not taken: a name holds at most %n bytes, and that would take %1 (%2).</source>
        <translation>
            <numerusform>Ni sprejeto: ime ima lahko največ %n bajt, to pa bi jih zasedlo %1 (%2).</numerusform>
            <numerusform>Ni sprejeto: ime ima lahko največ %n bajta, to pa bi jih zasedlo %1 (%2).</numerusform>
            <numerusform>Ni sprejeto: ime ima lahko največ %n bajte, to pa bi jih zasedlo %1 (%2).</numerusform>
            <numerusform>Ni sprejeto: ime ima lahko največ %n bajtov, to pa bi jih zasedlo %1 (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavigationPanel</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro opušča podporo za EOS in jo bo v naslednji različici odstranil!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>WalletConnect morate najprej omogočiti v »Nastavitve/Nastavitve aplikacije/Možnosti«!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Odpri nastavitve</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zakasnitev</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Prekinjeno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Napaka potrdila</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Dosežena omejitev zahtev API</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Omrežja s težavami:</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za ogled</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfelj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Prejmi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Menjava</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Moji NFT-ji</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Dodaj denarnico</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translation>Izvoz v telefon</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>Brez kopije</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>Kopija narejena</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Napaka povezave</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Cene</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Še ni odgovora</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Pri dodajanju definicij žetonov po meri je prišlo do napake. Nobena definicija ni bila dodana.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Vse izbrane definicije žetonov po meri so bile dodane.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Napaka pri dodajanju definicij žetonov po meri.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> in </translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Dodane definicije žetonov po meri za </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Drugih definicij žetonov ni bilo mogoče dodati.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije žetonov po meri</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Samodejno zaznani žetoni</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Najdene so bile naslednje podprte definicije žetonov po meri:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Dodaj izbrane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupAlertGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>Ne prikaži več</translation>
    </message>
</context>
<context>
    <name>PopupConfirmGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>Ne prikaži več</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Izberite ciljno omrežje</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Nova denarnica %1 bo ustvarjena z enakim geslom, PIN-om in zasebnim ključem.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>Denarnica %2 (%1) s tem naslovom že obstaja!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Tessaro!</source>
        <translation>Potrdite kopiranje denarnice na svojem Tessaru!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Denarnica je bila uspešno kopirana.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Kopiraj denarnico %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>V omrežje</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Trenutno geslo denarnice:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it copied the wallet, so whether the %1 wallet was made cannot be known. Once your Tessaro is unlocked again, your %1 wallets show whether the copy is there.</source>
        <translation>Vaš Tessaro je bil odklopljen med kopiranjem denarnice, zato ni mogoče vedeti, ali je bila denarnica %1 ustvarjena. Ko bo Tessaro znova odklenjen, bodo vaše denarnice %1 pokazale, ali je kopija tam.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it copied the wallet: the %1 wallet was made.</source>
        <translation>Vaš Tessaro je bil odklopljen takoj po kopiranju denarnice: denarnica %1 je bila ustvarjena.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it refused the copy, so no %1 wallet was made: %2</source>
        <translation>Vaš Tessaro je bil odklopljen, potem ko je zavrnil kopiranje, zato denarnica %1 ni bila ustvarjena: %2</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Trenutno nimate nobene denarnice.
Najprej ustvarite denarnico.</translation>
    </message>
    <message>
        <source>Choose currency</source>
        <translation>Izberite valuto</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Izberite valuto</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>OMREŽJE</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Za nadaljevanje najprej izberite valuto.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>DRep details</source>
        <translation>Podrobnosti DRep</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>Uredi ime denarnice</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Naslov: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Posodobi</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>The exchange did not give a valid address for this purchase. Please try again later or contact the exchange support.</source>
        <translation>Menjalnica za ta nakup ni posredovala veljavnega naslova. Poskusite znova pozneje ali se obrnite na podporo menjalnice.</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Zamenjaj %1 za %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Trguj</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Nalagam podatke o trgovanju, počakajte!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Ni razpoložljivih možnosti trgovanja!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Pri pridobivanju menjalnih parov je prišlo do napake, poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Za nakup %1 ni razpoložljivih ponudb.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Menjava</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>V tej denarnici nimate dovolj %1, da bi jo uporabili kot vir.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Ni na voljo v načinu samo za ogled.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Za %1 ni razpoložljivih menjalnih parov.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Pretvorba iz:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Nakup z:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Pretvorba v:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Kriptovaluta za nakup:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>OMREŽJE</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Razpoložljive menjalnice in tečaji za 1,0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Izberite ciljno valuto.</translation>
    </message>
    <message>
        <source>1 %1 %2 </source>
        <translation>1 %1 %2 </translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 ni na voljo, prikazana je izračunana vrednost)</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIKSNO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>PLAVAJOČE</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>Prebral(-a) sem in razumem &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;pogoje &amp;amp; določila&lt;/a&gt; ponudnika %1&lt;br&gt;in razumem, da Tessaro nikakor ne odgovarja.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>S to valuto trenutno ni mogoče trgovati!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Tessaro is in no way liable.</source>
        <translation>Strinjati se morate s pogoji in razumeti, da Tessaro nikakor ne odgovarja.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Izberite menjalni tečaj.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Izvoz nastavitev</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Izvozi vse denarnice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>Popravi stanje Byron</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>V vhodih vrste Byron je %1 ADA – ta znesek se ne upošteva pri nagradah za delegiranje. To lahko popravite tako, da vsa sredstva pošljete na naslov Shelley svoje denarnice.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Želite to popraviti? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Popravi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Neposredni uvoz</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Uvoz s prenosom</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Nezavarovana denarnica vas izpostavlja hekerjem, vendar je uporabna, če morate z nezavarovano denarnico brez druge programske opreme opraviti še nekaj zadnjih transakcij.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Tessaro. </source>
        <translation>Najboljša izbira za večino uporabnikov. Sredstva iz obstoječe denarnice prenesite v denarnico z novo ustvarjenim zasebnim ključem, ki nikoli ni zapustil vašega Tessara. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>UVOZI</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>PRENESI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Podrobnosti %1 NFT</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>zbirke</translation>
    </message>
    <message>
        <source>token</source>
        <translation>žetona</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Omrežje: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Denarnica: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Ime denarnice: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Ime zbirke: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID zbirke: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Podrobnosti niso na voljo.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Ni na voljo v načinu samo za ogled</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Za to transakcijo ni razpoložljivih sredstev ali pa denarnica še ni naložena.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Podrobnosti zagotavlja</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Changing global PIN</source>
        <translation>Spreminjanje globalnega PIN-a</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Tessaro.</source>
        <translation>Na svojem Tessaru vnesite stari in novi globalni PIN.</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Nastavitev globalnega PIN-a/gesla</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Tessaro.</source>
        <translation>Na svojem Tessaru vnesite globalni PIN.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Staro globalno geslo:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Novo globalno geslo:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Globalno geslo:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Potrdite novo globalno geslo:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potrdite geslo:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Potrdite globalno geslo:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>Globalni PIN in geslo sta bila uspešno spremenjena.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Gesli se ne ujemata!</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new ones. If wallets are missing once it is unlocked, restore them from your backup.</source>
        <translation>Vaš Tessaro je bil odklopljen med spreminjanjem globalnega gesla in PIN-a, zato ni mogoče vedeti, ali sta se spremenila. Priključite ga in ga odklenite s starim geslom in PIN-om; če ju zavrne, z novima. Če po odklepu manjkajo denarnice, jih obnovite iz varnostne kopije.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its global password and PIN were being set, so whether they were set cannot be known. Plug it in again: if it asks to be set up, set them again; otherwise unlock it with the new password and PIN.</source>
        <translation>Vaš Tessaro je bil odklopljen med nastavljanjem globalnega gesla in PIN-a, zato ni mogoče vedeti, ali sta bila nastavljena. Znova ga priključite: če zahteva nastavitev, ju nastavite znova; sicer ga odklenite z novim geslom in PIN-om.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Geslo in PIN denarnice nista obvezna, vendar ju za večjo varnost toplo priporočamo!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Staro geslo denarnice:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Novo geslo denarnice:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Potrdite novo geslo denarnice:</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Geslo denarnice je bilo uspešno spremenjeno za:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Gesli se ne ujemata!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Tessaro.</source>
        <translation>Na svojem Tessaru vnesite stari in novi PIN denarnice.</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt;</source>
        <translation>Tessaro opušča podporo za EOS in jo bo v naslednji različici odstranil. Svoje zasebne ključe prenesite v drugo denarnico. &lt;br&gt;&lt;br&gt;Več podrobnosti je na voljo &lt;a href=&quot;%1&quot;&gt;tukaj&lt;/a&gt;</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ta funkcija ni na voljo v načinu samo za ogled!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Geslo denarnice</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;
Wallet address: %1&lt;br&gt;
Wallet name: %2</source>
        <translation>Vnesite geslo, da preverite, ali sta geslo in PIN denarnice pravilna.&lt;br&gt;
Naslov denarnice: %1&lt;br&gt;
Ime denarnice: %2</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Preveri denarnico</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Na svojem Tessaru vnesite PIN denarnice, da preverite geslo in PIN denarnice.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Uvozi zasebni ključ %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Ustvari novo denarnico</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Ustvari novo denarnico %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Geslo in PIN denarnice nista obvezna, vendar ju za večjo varnost toplo priporočamo!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Zasebni ključ:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Opis denarnice:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>npr. »Moja najljubša denarnica«</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Geslo denarnice:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Ponovite geslo denarnice:</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Vnesite veljaven zasebni ključ</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Napredne možnosti</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Napredni način morate najprej omogočiti v »Nastavitve/Nastavitve aplikacije/Možnosti«!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Odpri nastavitve</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Uvozi denarnico</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Najprej izberite valuto.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Gesli se ne ujemata!</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Na napravi vnesite PIN denarnice, ki bo uporabljen za to novo denarnico.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>PIN in geslo denarnice sta pravilna.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Denarnica je ustvarjena!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Geslo in PIN denarnice hranite varno in si ju zapomnite! Če ju izgubite, trajno izgubite dostop do svojih sredstev!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Pred nadaljevanjem vam svetujemo, da preverite geslo/PIN denarnice.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončaj</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your wallet list shows whether the wallet was created.</source>
        <translation>Vaš Tessaro je bil odklopljen, preden je potrdil novo denarnico. Ko bo znova odklenjen, bo seznam denarnic pokazal, ali je bila denarnica ustvarjena.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>TO JE NAGRADNA DENARNICA TESSARO. NA TA NASLOV NE POŠILJAJTE SREDSTEV: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Če nameravate zastavljati %1, izberite naslov vrste Shelley!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Prepričajte se, da sredstva prejemate v &lt;br&gt;omrežju %1!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Izvorno so podprti le NFT-ji %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>V datoteko ni bilo mogoče pisati: </translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Prosim, pošljite mi</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>Na moj naslov</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Prepričajte se, da sredstva pošiljate v omrežje %1!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>This wallet was not found on the device.</source>
        <translation>Te denarnice ni bilo mogoče najti na napravi.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Na svojem Tessaru vnesite PIN denarnice, da preverite geslo in PIN denarnice.</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Geslo denarnice</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Preveri denarnico</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Vnesite geslo, da preverite, ali sta geslo in PIN denarnice pravilna.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Prejmi</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Ime denarnice: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Naslov denarnice:</translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ NASLOV</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Poskušate kopirati naslov nagradne denarnice Tessaro. Na ta naslov NE pošiljajte sredstev!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Tessaro</source>
        <translation>Kliknite tukaj, da preverite naslove na svojem Tessaru</translation>
    </message>
    <message>
        <source>Confirm addresses on your Tessaro</source>
        <translation>Potrdite naslove na svojem Tessaru</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Vrsta naslova:</translation>
    </message>
    <message>
        <source>No QR code can be made of this address.</source>
        <translation>Iz tega naslova ni mogoče ustvariti kode QR.</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Priporočamo, da pred prejemom sredstev preverite denarnico.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Ni na voljo v načinu samo za ogled</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>TO JE NAGRADNA DENARNICA TESSARO. NA TA NASLOV NE POŠILJAJTE SREDSTEV!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>PIN in geslo denarnice sta pravilna.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Izberite cilj</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Slikovne datoteke (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Shrani sliko</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 v omrežju %2</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it was to show the addresses, so they were not verified. Before you share an address, verify it on your Tessaro once it is connected and unlocked.</source>
        <translation>Vaš Tessaro je bil odklopljen, preden je pokazal naslove, zato niso bili preverjeni. Preden naslov delite, ga preverite na Tessaru, ko bo priklopljen in odklenjen.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it showed the addresses and you confirmed them there.</source>
        <translation>Vaš Tessaro je bil odklopljen takoj potem, ko je pokazal naslove in ste jih na njem potrdili.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it answered that the addresses were not shown, so they were not verified: %1</source>
        <translation>Vaš Tessaro je bil odklopljen, potem ko je odgovoril, da naslovi niso bili prikazani, zato niso bili preverjeni: %1</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the addresses, so they were not verified: %1</source>
        <translation>Vaš Tessaro ni pokazal naslovov, zato niso bili preverjeni: %1</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>Restore your TESSARO</source>
        <translation>Obnovite svoj TESSARO</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>MANJKAJOČI DELI:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>USPEŠNO UVOŽENO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Skenirajte ali uvozite vsaj eno sliko, da vidite manjkajoče dele.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Skenirali ste vse dele varnostne kopije. Zdaj lahko kliknete Obnovi!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Skenirati morate vse dele. Ta še manjka.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Uvozi sliko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Izberite datoteko s kodami QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Slikovne datoteke (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Na računalnik priključite spletno kamero. Po priključitvi spletne kamere boste morda morali znova zagnati aplikacijo Tessaro.</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Neimenovana varnostna kopija)</translation>
    </message>
    <message>
        <source>Restore your Tessaro</source>
        <translation>Obnovite svoj Tessaro</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Na kartici MicroSD ni varnostnih kopij.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Nalagam varnostne kopije ...</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Manjka kartica SD</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Kartica SD ni bila zaznana.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Branje kartice MicroSD ni uspelo!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Branje kartice MicroSD ni uspelo, kar lahko pomeni, da je kartica poškodovana ali nepravilno vstavljena.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Najprej izberite varnostno kopijo!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup your Tessaro</source>
        <translation>Varnostno kopirajte svoj Tessaro</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Kam želite shraniti ustvarjene kode QR?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Opozorilo: obstoječe datoteke bodo prepisane!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Ime varnostne kopije</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Izberite ime za svojo varnostno kopijo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ta znesek je previsok za ta menjalni par.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Pri pridobivanju menjalnih tečajev je prišlo do napake, poskusite znova pozneje. Če se to ponovi, pošljite poročilo o napaki z navedbo naslednje napake: %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Pošlji %1</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ta funkcija ni na voljo v načinu samo za ogled!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Nepotrošenih transakcij ni bilo mogoče pridobiti s strežnika. Ste povezani z internetom?</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIKSNO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>PLAVAJOČE</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID žetona: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID žetona: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Ime ciljnega bazena: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>ID ciljnega bazena:
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>Od (%1)</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>npr. %1</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Naslov za vračilo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Najmanjši znesek: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Ciljna oznaka</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>Ciljni naslov ne podpira te funkcije.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>npr. »Moja transakcija #512«</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>npr. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Polog</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Omejitev gas</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>OPOZORILO: omrežne provizije ni bilo mogoče pridobiti, provizijo za transakcijo boste morali določiti ročno.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Cena gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Napitnina za transakcijo</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Provizija za transakcijo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Vračilo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Skupaj</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Nalagam trenutni tečaj ...</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Napredne možnosti</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Ročni način</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Spremeni znesek</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Uporabi nagrade</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Dvigni</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>V transakcijo vključi nagrade za zastavljanje.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Sodelovati morate pri upravljanju na verigi.</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Nastavi TTL na</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Uporabi drug naslov za vračilo</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Za uporabo te funkcije vklopite napredni način.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Napredni način morate najprej omogočiti v »Nastavitve/Nastavitve aplikacije/Možnosti«!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Odpri nastavitve</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Preverjam transakcijo ...</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>To ni veljaven naslov %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Tukaj uporabite veljaven naslov %1!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Vaš dnevnik je bil uspešno poslan.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Neznana napaka. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Poškodovana dnevniška datoteka.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Napaka pri pošiljanju dnevniške datoteke.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Napaka pri pošiljanju dnevnika. Datoteka je prevelika. Uporabite zunanjega ponudnika gostovanja datotek.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Če nimate številke zahtevka, se najprej obrnite na podporo.</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Pošlji dnevniško datoteko</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Tessaro support. Only do this if requested by the support team!</source>
        <translation>S tem obrazcem boste svoje razhroščevalne dnevnike poslali podpori Tessaro. To storite le, če vas za to prosi ekipa podpore!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Številka zahtevka:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Tukaj vnesite številko zahtevka</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Opis (neobvezno):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Tukaj opišite težavo</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Številke zahtevka ni mogoče najti.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Kliknite tukaj, da odprete svoj zahtevek</translation>
    </message>
    <message>
        <source>The ticket could not be checked, so no log was sent. Please try again later.</source>
        <translation>Zahtevka ni bilo mogoče preveriti, zato dnevnik ni bil poslan. Poskusite znova pozneje.</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Pošlji NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Prekliči registracijo</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registriraj</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Dvigni</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Podpiši</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>ALI STE POPOLNOMA PREPRIČANI, DA ŽELITE NADALJEVATI?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Podpisujete binarne podatke! Kliknite tukaj, da podatke kopirate v odložišče.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Kliknite tukaj, da podatke kopirate v odložišče!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Podpisujete naslednje podatke:</translation>
    </message>
    <message>
        <source>The message held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>Sporočilo je vsebovalo znake, ki skrivajo ali prerazporejajo besedilo; prikazani so kot [U+...].</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Vnesite geslo denarnice za&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Requested by %1</source>
        <translation>Zahteva: %1</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Podpiši transakcijo</translation>
    </message>
    <message>
        <source>The site receives the signed transaction and broadcasts it itself, whenever it chooses. Nothing is broadcast from Tessaro.</source>
        <translation>Spletno mesto prejme podpisano transakcijo in jo samo odda, kadar želi. Tessaro ne odda ničesar.</translation>
    </message>
    <message>
        <source>The message is empty: the site asks for a signature over no data.</source>
        <translation>Sporočilo je prazno: spletno mesto zahteva podpis brez podatkov.</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Unknown exchange</source>
        <translation>Neznana menjalnica</translation>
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
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Tessaro.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Potrdite ali zavrnite transakcijo na svojem Tessaru.&lt;br&gt; Tu so podatki o transakciji za primerjavo:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Menjalno transakcijo je preveril</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Naslov pogodbe</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Naslov žetona</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>ID verige</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Izvorni znesek</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Ustvari račun žetona za</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Delegiraj DRep-u</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Vedno vzdržan glas</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Vedno nezaupnica</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Prenos na</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Odobri prenos na</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Prejemnik</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Registriraj naslov</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Prekliči registracijo naslova</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delegiraj bazenu</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Dvigni nagrade</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Ciljni znesek</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> pribl.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Ciljna oznaka</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID žetona</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Vključeno v transakcijo:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Provizija za posredovanje</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Vsebuje neznane podatke tretje osebe!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Omejitev gas</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Cena gas</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Provizija</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Napitnina</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Provizija za ustvarjanje računa</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Polog</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>Stanje KYC</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Morda boste morali ponudniku %1 posredovati dodatne podatke.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Najvišja provizija</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Ponudba velja do</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Terms and Conditions&lt;/a&gt; &lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>Prebral(-a) sem in razumem &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;pogoje in določila&lt;/a&gt; ponudnika %1 &lt;br&gt;in razumem, da Tessaro nikakor ne odgovarja.</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>The time an exchange offer has left, minutes:seconds.</extracomment>
        <translation>še %1:%2</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 za %3</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>ZAVRAČAM</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>SPREJEMAM</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>This is not valid hex data!</source>
        <translation>To niso veljavni šestnajstiški podatki!</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Podpiši sporočilo</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Izberite vrsto %1:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>naslova</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>podpisa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Šestnajstiški podatki</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Vnesite sporočilo za podpis:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Podpiši</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Podpis sporočila</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Kopiraj javni ključ</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Javni ključ:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Kopiraj podpis</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Podpis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>Nizka</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Običajna</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fiksna provizija</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>UKINJEN</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>V UKINJANJU</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Ta denarnica je trenutno zasedena z delegiranjem! Poskusite znova pozneje!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Ta denarnica je že delegirana izbranemu bazenu!</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Podrobnosti bazena za zastavljanje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Prikaži ID bazena</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Zgoščena vrednost</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Prikaži zgoščeno vrednost bazena</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Kliknite tukaj, da vrednost kopirate v odložišče</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Fiksni stroški</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marža</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasičenost</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Aktivni vložek</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Vložek, ki ga bazen trenutno uporablja. Stanje je bilo zajeto v prejšnji epohi.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Zaveza</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Datum ukinitve</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Delegirana denarnica</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID denarnice</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Nagrade za zastavljanje</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Naslednje delegiranje</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID bazena naslednjega delegiranja</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Ta denarnica je že delegirana temu bazenu!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Poslano na</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Prejeto od</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>USTVARJANJE RAČUNA</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>ZAMENJANO V</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>ZAMENJANO IZ</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRACIJA</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>PREKLIC REGISTRACIJE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRANJE</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGIRANJE DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>ODHODNI PRENOS</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT poslan na</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT prejet od</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>S tem dejanjem bo ta transakcija označena kot neželena in skrita s seznama transakcij! Ste prepričani?</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Podrobnosti transakcije</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Označi kot želeno</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Označi kot neželeno</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Downloading update...</source>
        <translation>Prenašam posodobitev ...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Pripravljam posodobitev ...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>Aplikacija je pripravljena na posodobitev. Kliknite Potrdi, da zaprete aplikacijo.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Posodabljanje poteka</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Prekinjeno</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>POTREBNO JE DEJANJE NA NAPRAVI</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Vnesite svoj PIN, da podpišete podatke.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ta funkcija ni na voljo v načinu samo za ogled!</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Denarnica: %1</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>URL WalletConnect: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Tukaj vnesite URL WalletConnect</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Izberite denarnice za uporabo z WalletConnect:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Valuta: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBVEZNO</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>NEOBVEZNO</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini povezavo</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Pred nadaljevanjem skenirajte ali prilepite URL WalletConnect.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Disconnect first!</source>
        <translation>Najprej prekinite povezavo!</translation>
    </message>
    <message>
        <source>Not served by this wallet, left out: %1</source>
        <translation>Ta denarnica jih ne podpira, izpuščeno: %1</translation>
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
        <translation>Odgovornost</translation>
    </message>
    <message>
        <source>The Tessaro application is provided &quot;as is&quot;. To the fullest extent permitted by law, neither WalletConnect nor Tessaro makes any warranty, express or implied, including any implied warranty of merchantability, of fitness for a particular purpose or of non-infringement.&lt;br&gt;&lt;br&gt;Neither WalletConnect nor Tessaro nor its suppliers shall be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if they have been advised that such loss may occur.&lt;br&gt;&lt;br&gt;In this notice, consequential loss means any indirect loss, any real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whatever the legal ground.&lt;br&gt;&lt;br&gt;Some jurisdictions do not allow such exclusions or limitations, so they may not apply to you.</source>
        <translation>Aplikacija Tessaro je na voljo »takšna, kot je«. V največjem obsegu, ki ga dovoljuje zakon, niti WalletConnect niti Tessaro ne dajeta nobenega izrecnega ali implicitnega jamstva, vključno s kakršnim koli implicitnim jamstvom glede primernosti za prodajo, primernosti za določen namen ali nekršitve pravic.&lt;br&gt;&lt;br&gt;Niti WalletConnect niti Tessaro niti njuni dobavitelji ne odgovarjajo za posledično škodo, ki jo utrpite vi ali katera koli tretja oseba zaradi uporabe ali nezmožnosti uporabe aplikacije in storitve, tudi če so bili opozorjeni na možnost takšne škode.&lt;br&gt;&lt;br&gt;V tem obvestilu posledična škoda pomeni vsako posredno škodo, vsako dejansko ali pričakovano izgubo dobička, koristi, prihodka, posla, dobrega imena, priložnosti, prihrankov, ugleda ali uporabe ter vsako izgubo ali poškodbo podatkov, ne glede na pravno podlago.&lt;br&gt;&lt;br&gt;Nekatere jurisdikcije takšnih izključitev ali omejitev ne dovoljujejo, zato za vas morda ne veljajo.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>Razumem!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogoči</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Pred omogočanjem te funkcije morate razumeti tveganja glede odgovornosti.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Znesek v izbrani denarnici je prenizek!
Izberite drugo denarnico ali najprej pošljite sredstva v to denarnico.</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Za nakup %1 ni razpoložljivih ponudb.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>V tej denarnici nimate dovolj %1, da bi jo uporabili kot vir.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Trenutno nimate nobene denarnice za hrambo %1. 
Kliknite »%2«, da ustvarite novo denarnico.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Izberite denarnico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>OTHER</source>
        <translation>DRUGO</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Samo priljubljene</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Razvrsti po</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Omrežje</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Sprememba</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Združi po omrežju</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Valuta </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Omrežje </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Sprememba </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Vrednost </translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Vnesite besedilo za iskanje valut ...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Moj portfelj</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>VAŠA SKUPNA VREDNOST</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Dodaj novo denarnico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro opušča podporo za EOS in jo bo v naslednji različici odstranil!</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>network</source>
        <translation>omrežje</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>privzeto varno</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>ne rudarim bitcoinov</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>nastavljam menjalnice</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>vnaprej nalagam 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>vse vaše kripto so naše</translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation>vaš quorle za varno hrambo</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>nikoli ne izdam vaših ključev</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>ne opazujemo vas</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>ne vsebuje živega srebra</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>pripravite se</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>tukaj sem zaradi tehnologije</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>pripravite svoj lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brrm brrm</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>pripravljam sredstva za naslednji korak</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>prenašam celotno verigo blokov</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>prosim, hodlajte še malo</translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation>jaz sem, Tessaro!</translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation>vsebuje Quennic</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>pri moči verige blokov!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>pripravljam zvit načrt ...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Tessaro&apos;</source>
        <translation>izgovori se »Tessaro«</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>osvobodite svoje kripto</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>poskušam SCE na AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>glavna postaja</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>ustvarjam 2000 denarnic ...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>za nadaljevanje vstavite disketo št. 5</translation>
    </message>
    <message>
        <source>ozzo fennik</source>
        <translation>ozzo fennik</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>počakajte, previjam trak</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Napaka!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Zaženete lahko le en primerek aplikacije!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>NAPAKA!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Napaka %1 pri inicializaciji knjižnice</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Stran %1/%2</translation>
    </message>
</context>
<context>
    <name>ReceiveNames</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ NASLOV</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
</context>
<context>
    <name>ReceiveSheet</name>
    <message>
        <source>To this address:</source>
        <translation>Na ta naslov:</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Vrsta naslova:</translation>
    </message>
</context>
<context>
    <name>RestoreSequence</name>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Ali ste prepričani, da želite obnoviti napravo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR TESSARO!</source>
        <translation>S TEM BODO IZBRISANI VSI PODATKI NA VAŠEM TESSARU!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm restoration on your Tessaro.</source>
        <translation>Potrdite obnovitev na svojem Tessaru.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>OBNOVITEV USPELA</translation>
    </message>
    <message>
        <source>Your Tessaro was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Vaš Tessaro je bil uspešno obnovljen iz varnostne kopije.&lt;br&gt;&lt;br&gt;Poskrbite, da boste &lt;b&gt;uporabljali gesla in PIN-e, kakršni so bili ob izdelavi varnostne kopije&lt;/b&gt;, uporabljene za to obnovitev.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are missing.</source>
        <translation>Vaš Tessaro je bil odklopljen med obnovo, zato ni mogoče vedeti, koliko varnostne kopije je bilo obnovljene. Priklopite in odklenite Tessaro, preverite seznam denarnic in obnovo ponovite, če denarnice manjkajo.</translation>
    </message>
</context>
<context>
    <name>SendAddressField</name>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>Naslov vsebuje presledke!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Kliknite tukaj, da odstranite presledke!</translation>
    </message>
</context>
<context>
    <name>SendTargetWallet</name>
    <message>
        <source>Target wallet</source>
        <translation>Ciljna denarnica</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj novo denarnico</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preferences</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Prikaži/skrij valute</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Posodobi programsko opremo</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Ponastavi vsa opozorila</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Dodaj/spremeni omrežja po meri</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Dodaj/spremeni žetone po meri</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Preimenuj napravo</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Posodobi vdelano programsko opremo</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Spremeni globalno geslo/PIN</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Obnovi napravo</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formatiraj kartico SD</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Varnostno kopiraj napravo</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Stojte!</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za ogled</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Izvozi nastavitve</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Uvozi nastavitve</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Odstrani varnostne kopije</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Ali ste prepričani, da želite ponastaviti vsa potrditvena okna »Tega ne prikaži več«?</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Ni podprto</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>Spreminjanje globalnega PIN-a je občutljiva operacija, ki zahteva združljivo vdelano programsko opremo in programsko opremo. Posodobite vdelano programsko opremo.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>Spreminjanje globalnega PIN-a je občutljiva operacija!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>ČE POZABITE GLOBALNI PIN ALI MED ŠIFRIRANJEM ODKLOPITE NAPRAVO, BODO VSE VAŠE DENARNICE TRAJNO IZGUBLJENE!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> PRED NADALJEVANJEM POTRDITE, DA STE IZDELALI VARNOSTNO KOPIJO!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Spremeni globalno geslo/PIN</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Spremeni ime naprave</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Ime naprave</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Tessaro</source>
        <translation>Potrdite novo ime naprave na svojem Tessaru</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Naprava dela</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Berem kartico SD ...</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %n backups, are you sure you want to format (erase) it?</source>
        <translation>
            <numerusform>OPOZORILO: ta kartica SD vsebuje %n varnostno kopijo. Ali ste prepričani, da jo želite formatirati (izbrisati)?</numerusform>
            <numerusform>OPOZORILO: ta kartica SD vsebuje %n varnostni kopiji. Ali ste prepričani, da jo želite formatirati (izbrisati)?</numerusform>
            <numerusform>OPOZORILO: ta kartica SD vsebuje %n varnostne kopije. Ali ste prepričani, da jo želite formatirati (izbrisati)?</numerusform>
            <numerusform>OPOZORILO: ta kartica SD vsebuje %n varnostnih kopij. Ali ste prepričani, da jo želite formatirati (izbrisati)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Ali ste prepričani, da želite formatirati (izbrisati) to kartico SD?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Tessaro.</source>
        <translation>Potrdite formatiranje na svojem Tessaru.</translation>
    </message>
    <message>
        <source>There are no backup pages to make.</source>
        <translation>Ni strani varnostne kopije za izdelavo.</translation>
    </message>
    <message>
        <source>A backup page could not be drawn. Please start the backup again.</source>
        <translation>Strani varnostne kopije ni bilo mogoče izrisati. Znova začnite varnostno kopiranje.</translation>
    </message>
    <message>
        <source>A backup page could not be captured. Please start the backup again.</source>
        <translation>Strani varnostne kopije ni bilo mogoče zajeti. Znova začnite varnostno kopiranje.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Ime naprave je bilo uspešno spremenjeno.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>Kartica SD ni bila zaznana</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Pri pridobivanju varnostnih kopij je prišlo do nedoločene napake, obrnite se na podporo in jim posredujte te podatke: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>Kartica SD je bila uspešno formatirana in jo lahko zdaj uporabite za varnostne kopije.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Izberite datoteko</translation>
    </message>
    <message>
        <source>Tessaro firmware (*.bin)</source>
        <translation>Vdelana programska oprema Tessaro (*.bin)</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Posodabljanje poteka</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Za nadaljnja navodila preverite napravo.</translation>
    </message>
    <message>
        <source>Tessaro settings</source>
        <translation>Nastavitve Tessaro</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Različica aplikacije</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Vdelana programska oprema naprave</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavitve aplikacije</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Prikaži/skrij valute</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Posodobi programsko opremo</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Ponastavi vsa opozorila</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>Dodaj/spremeni omrežja po meri</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>Dodaj/spremeni žetone po meri</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Nastavitve naprave</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Preimenuj napravo</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Posodobi vdelano programje</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Spremeni globalni PIN/geslo</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Varnostno kopiranje in obnovitev</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Varnostno kopiraj napravo</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Obnovi napravo</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Izbriši varnostne kopije</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formatiraj kartico SD</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>Odprtokodne licence</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Spletna pomoč</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Na levi izberite eno od &lt;b&gt;nastavitev&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows the old one.</source>
        <translation>Vaš Tessaro je bil odklopljen med preimenovanjem, zato ni mogoče vedeti, ali je prevzel novo ime. Ko bo priklopljen in odklenjen, bo seznam naprav pokazal njegovo ime; preimenujte ga znova, če kaže staro.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot be known. Connect and unlock your Tessaro, then format the card again before you back up to it.</source>
        <translation>Vaš Tessaro je bil odklopljen med formatiranjem kartice SD, zato ni mogoče vedeti, ali je bila kartica formatirana. Priklopite in odklenite Tessaro, nato kartico znova formatirajte, preden nanjo shranite varnostno kopijo.</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>POŠLJI</translation>
    </message>
</context>
<context>
    <name>TSAmountValidator</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ali %2</translation>
    </message>
    <message>
        <source>Not an amount. Write it as %1.</source>
        <translation>To ni znesek. Zapišite ga kot %1.</translation>
    </message>
    <message>
        <source>This amount can be read two ways. Write it as %1.</source>
        <translation>Ta znesek je mogoče razumeti na dva načina. Zapišite ga kot %1.</translation>
    </message>
    <message>
        <source>Write the amount as %1.</source>
        <translation>Znesek zapišite kot %1.</translation>
    </message>
    <message>
        <source>Whole numbers only.</source>
        <translation>Samo cela števila.</translation>
    </message>
    <message numerus="yes">
        <source>At most %n decimal places.</source>
        <translation>
            <numerusform>Največ %n decimalno mesto.</numerusform>
            <numerusform>Največ %n decimalni mesti.</numerusform>
            <numerusform>Največ %n decimalna mesta.</numerusform>
            <numerusform>Največ %n decimalnih mest.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a digit before the decimal separator.</source>
        <translation>Pred decimalnim ločilom zapišite števko.</translation>
    </message>
    <message numerus="yes">
        <source>Too long: at most %n characters.</source>
        <translation>
            <numerusform>Predolgo: največ %n znak.</numerusform>
            <numerusform>Predolgo: največ %n znaka.</numerusform>
            <numerusform>Predolgo: največ %n znaki.</numerusform>
            <numerusform>Predolgo: največ %n znakov.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSApplication</name>
    <message>
        <source>Keeping your crypto fresh and your quorle in sync</source>
        <translation>Vaše kripto ohranjamo sveže in vaš quorle usklajen</translation>
    </message>
</context>
<context>
    <name>TSBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>POTREBNO JE DEJANJE NA NAPRAVI</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Za nadaljevanje varnostnega kopiranja sledite navodilom na napravi.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Ime varnostne kopije</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Izberite ime za svojo varnostno kopijo</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Varnostno kopiranje ni uspelo</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Varnostno kopiranje ni uspelo zaradi napake: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Varnostno kopiranje uspelo</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Tessaro and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Varnostno kopiranje je bilo uspešno končano. Kartico MicroSD odstranite iz Tessara in jo shranite na varno mesto. Ne pozabite, da je šifriranje na kartici MicroSD le tako močno, kot je vaša kombinacija gesla in PIN-a!</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>USTVARJAM VARNOSTNO KOPIJO</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Počakajte ... </translation>
    </message>
    <message>
        <source>These backup pages could not be saved: %1</source>
        <translation>Teh strani varnostne kopije ni bilo mogoče shraniti: %1</translation>
    </message>
    <message>
        <source>Backup not printed</source>
        <translation>Varnostna kopija ni natisnjena</translation>
    </message>
    <message>
        <source>The backup pages were not printed, so this backup is not on paper. Start the backup again to print it.</source>
        <translation>Strani varnostne kopije niso bile natisnjene, zato ta varnostna kopija ni na papirju. Za tiskanje znova začnite varnostno kopiranje.</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Varnostno kopiranje je bilo uspešno končano.</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Posodobim napravo samo za ogled?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Zaznana je bila naprava samo za ogled. Jo želite posodobiti, da bo odražala trenutno varnostno kopijo?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Novo geslo</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Vnesite novo geslo za način samo za ogled. S tem geslom boste odklepali napravo v načinu samo za ogled.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Tessaro has an SD card inserted.</source>
        <translation>Vaše ŠIFRIRANE podatke denarnic varnostno kopira na &lt;b&gt;kartico SD&lt;/b&gt;. Pred varnostnim kopiranjem se prepričajte, da je v Tessaru vstavljena kartica SD.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>S tem &lt;b&gt;BODO&lt;/b&gt; vaše denarnice označene kot varnostno kopirane.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Vaše ŠIFRIRANE podatke denarnic varnostno kopira v niz &lt;b&gt;kod QR&lt;/b&gt;. Natisnjene lahko shranite na varnem mestu.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>S tem vaše denarnice &lt;b&gt;NE BODO&lt;/b&gt; označene kot varnostno kopirane. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Preberite več</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Izberite mapo</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the backup. The backup was not completed; back up again once your Tessaro is connected and unlocked.</source>
        <translation>Vaš Tessaro je bil med varnostnim kopiranjem odklopljen. Varnostna kopija ni bila dokončana; ponovite jo, ko bo Tessaro priklopljen in odklenjen.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after the backup: the backup was written to the MicroSD card. Please remove the card from the Tessaro and store it someplace safe.</source>
        <translation>Vaš Tessaro je bil odklopljen takoj po varnostnem kopiranju: varnostna kopija je bila zapisana na kartico MicroSD. Kartico odstranite iz Tessara in jo shranite na varno mesto.</translation>
    </message>
</context>
<context>
    <name>TSComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Vnesite besedilo za iskanje</translation>
    </message>
</context>
<context>
    <name>TSCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>Neznan ID: 0x</translation>
    </message>
</context>
<context>
    <name>TSCustomNetworksSettings</name>
    <message>
        <source>(modified)</source>
        <translation>(spremenjeno)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(vnaprej določeno)</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>Urejanje: %1</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Dodajanje novega omrežja po meri</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>ID verige ne sme biti prazen!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>ID verige je prevelik!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Ime omrežja ne sme biti prazno!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>URL RPC ne sme biti prazen!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Simbol ne sme biti prazen!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Število decimalnih mest ne sme biti prazno!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Število decimalnih mest ne sme biti večje od 77!</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Prišlo je do napake, obrnite se na podporo in jim posredujte te podatke: 0x%1</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Omrežje s tem ID-jem verige že obstaja!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>URL RPC ni veljaven!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>ID verige ni veljaven! RPC je vrnil ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>Ključ API ni veljaven!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Opozorilo: URL raziskovalca ni veljaven! Na voljo bodo le osnovni podatki o denarnici.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Omrežje je bilo uspešno dodano.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Omrežje je bilo uspešno posodobljeno.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Odstrani omrežje %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Ali ste prepričani, da želite odstraniti to omrežje? S tem boste odstranili tudi vse definicije žetonov po meri v tem omrežju.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Omrežje je bilo uspešno odstranjeno.</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Nastavitve omrežja so bile uspešno ponastavljene.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Izberite omrežje</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Dodaj novo omrežje po meri</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>ID verige (obvezno):</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Tukaj vnesite ID verige, samo števke, brez presledkov!</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Vrednosti vnaprej določenega omrežja ni mogoče spremeniti</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Ime omrežja (obvezno):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Tukaj vnesite ime omrežja</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>URL RPC (obvezno):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Pustite prazno za privzeti URL RPC</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Tukaj vnesite URL RPC</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Simbol (obvezno):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Tukaj vnesite simbol</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimalna mesta:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Tukaj vnesite število decimalnih mest</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL raziskovalca (neobvezno):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Pustite prazno za privzeti URL raziskovalca</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Tukaj vnesite URL raziskovalca</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>Ključ API (neobvezno):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Če ga imate, tukaj vnesite %1ključ API</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Posodobi omrežje</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Shrani omrežje</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ponastavi na privzeto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>RPC host cannot be found!</source>
        <translation>Gostitelja RPC ni mogoče najti!</translation>
    </message>
</context>
<context>
    <name>TSCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Naslov pogodbe</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Naslov žetona</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>%2 %1 ni veljaven.</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Ni zaznanih denarnic</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Dodajanje novega žetona</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Urejanje: %1</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije žetonov po meri</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Ta vrsta žetona ni podprta.</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Denarnic te vrste ni.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Kliknite tukaj</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Žeton je opuščen!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Kaže, da je ta žeton opuščen in se ne uporablja več ali pa se je preselil na lastno verigo blokov!</translation>
    </message>
    <message>
        <source>for more information.</source>
        <translation>za več informacij.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Želite vseeno nadaljevati?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Vnesite število decimalnih mest</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Neveljavno število decimalnih mest</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Vnesite polno ime</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Vnesite kratko ime</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Žeton po meri je bil uspešno ustvarjen.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Žeton po meri je bil uspešno shranjen.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odstrani %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Ali ste prepričani, da želite odstraniti ta žeton? To ne bo vplivalo na stanje žetona, kadar koli pa ga lahko znova dodate.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Žeton je bil uspešno odstranjen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Samodejno zaznaj</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Iščem nove definicije žetonov ... počakajte!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Novih definicij žetonov po meri ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Izberite omrežje</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Izbrano omrežje</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Izberite vrsto žetona</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Izbrana vrsta žetona</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Izberite žeton</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Izbrani žeton</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Dodaj nov žeton po meri %1</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Tukaj vnesite %1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Iščem podatke o simbolu ...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Iščem podatke o pogodbi ...</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Nekaterih polj ni bilo mogoče pridobiti samodejno, vnesite te podatke ročno.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Podatkov o pogodbi ni bilo mogoče pridobiti, vnesite jih ročno.</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Iz verige blokov so bili samodejno pridobljeni naslednji podatki:</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Nepodprta vrsta žetona.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimalna mesta:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Polno ime:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Kratko ime / oznaka:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>internal error TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Že obstaja!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Žeton s tem naslovom pogodbe že obstaja z imenom »%1«.

 Ga želite namesto tega omogočiti?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Žeton %1 je bil omogočen</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Žeton s tem naslovom pogodbe že obstaja!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Žeton %1 ni bil omogočen</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Žeton s tem imenom že obstaja.</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Prišlo je do neznane napake, obrnite se na podporo in jim posredujte te podatke: 0x%1</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Najprej izberite omrežje</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Samodejno zaznavanje ni na voljo v omrežju %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Shrani žeton</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
</context>
<context>
    <name>TSDataView</name>
    <message>
        <source>network</source>
        <translation>omrežje</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Ime zbirke: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID zbirke: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this TSListView or it doesn&apos;t exists!</source>
        <translation>You haven&apos;t selected a delegate type for this TSListView or it doesn&apos;t exists!</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>ta članek</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Nadrejena denarnica vrste %1 nima dovolj sredstev za pošiljanje tega žetona. Pošljite nekaj %2 v denarnico:</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Nadrejena denarnica vrste %1 nima dovolj sredstev za pošiljanje tega žetona. Pošljite nekaj %1 v denarnico:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Za več informacij si oglejte </translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Za več informacij si oglejte %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Ni razpoložljivih bazenov za zastavljanje! Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Potrdite novo ime denarnice na svojem Tessaru</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Zbirka: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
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
        <translation>Izberite, katere nastavitve želite izvoziti:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Žetoni po meri</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Omrežja po meri</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrite valute</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Naprava samo za ogled</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Shrani v datoteko</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Za izvoz izberite vsaj eno vrsto nastavitev</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Ustvari kode QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Napaka pri ustvarjanju podatkov za izvoz. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Izberite datoteko</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Datoteka z nastavitvami je bila shranjena.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>Shranjevanje datoteke z nastavitvami ni uspelo.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the export. No settings file was saved.</source>
        <translation>Vaš Tessaro je bil med izvozom odklopljen. Nobena datoteka z nastavitvami ni bila shranjena.</translation>
    </message>
</context>
<context>
    <name>TSFiatCurrencies</name>
    <message>
        <source>Euro</source>
        <translation>Evro</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>Ameriški dolar</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Japonski jen</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Kitajski juan</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Ruski rubelj</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Švicarski frank</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Avstralski dolar</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Kanadski dolar</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Indijska rupija</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Hongkonški dolar</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Južnokorejski von</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Južnoafriški rand</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Mehiški peso</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Singapurski dolar</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Turška lira</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Brazilski real</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Britanski funt</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Novozelandski dolar</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
</context>
<context>
    <name>TSImportSettings</name>
    <message>
        <source>Your settings were imported successfully!</source>
        <translation>Vaše nastavitve so bile uspešno uvožene!</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Obnovi izvožene nastavitve iz datoteke.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Obnovi nastavitve iz niza natisnjenih kod QR. Potrebovali boste kamero ali fotografije strani.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Uvoziti je mogoče naslednje nastavitve:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Žetoni po meri</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Omrežja po meri</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrite valute</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Naprava samo za ogled</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Uvozna datoteka ne vsebuje podatkov te vrste nastavitev</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Na računalnik priključite spletno kamero. Po priključitvi spletne kamere boste morda morali znova zagnati aplikacijo Tessaro.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>UVOŽENO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Skenirajte ali uvozite vsaj eno sliko, da vidite manjkajoče dele.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Skenirati morate vse dele. Ta še manjka.</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Uvažam podatke ... počakajte!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Ni zaznanih ustreznih podatkov</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Za uvoz izberite vsaj eno vrsto nastavitev</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Novo geslo</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Vnesite novo geslo za napravo samo za ogled. S tem geslom boste odklepali napravo samo za ogled.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Napaka pri uvozu podatkov nastavitev. (Datoteka %1)</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Naloži iz slike</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Izberite datoteko</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Izberite datoteko s kodami QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Slikovne datoteke (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. Nothing was imported.</source>
        <translation>Vaš Tessaro je bil med uvozom odklopljen. Nič ni bilo uvoženo.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. The import finished all the same: your settings were imported.</source>
        <translation>Vaš Tessaro je bil med uvozom odklopljen. Uvoz se je kljub temu končal: vaše nastavitve so bile uvožene.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected once the import had finished: your settings were imported.</source>
        <translation>Vaš Tessaro je bil odklopljen, ko je bil uvoz že končan: vaše nastavitve so bile uvožene.</translation>
    </message>
    <message>
        <source>The view-only device was created; the lock screen lists it.</source>
        <translation>Naprava samo za ogled je bila ustvarjena; zaklenjeni zaslon jo prikazuje.</translation>
    </message>
    <message>
        <source>No view-only device was created.</source>
        <translation>Nobena naprava samo za ogled ni bila ustvarjena.</translation>
    </message>
    <message>
        <source>Whether the view-only device was created cannot be known: if the lock screen does not list it, import the file again once your Tessaro is connected and unlocked.</source>
        <translation>Ni mogoče vedeti, ali je bila naprava samo za ogled ustvarjena: če je zaklenjeni zaslon ne prikazuje, znova uvozite datoteko, ko bo Tessaro priklopljen in odklenjen.</translation>
    </message>
</context>
<context>
    <name>TSLib</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> – dosežena omejitev zahtev!</translation>
    </message>
    <message>
        <source>the service</source>
        <translation>storitev</translation>
    </message>
    <message>
        <source>, but it is too large to show</source>
        <translation>, vendar je prevelik za prikaz</translation>
    </message>
    <message>
        <source>, but some records could not be read</source>
        <translation>, vendar nekaterih zapisov ni bilo mogoče prebrati</translation>
    </message>
</context>
<context>
    <name>TSLicences</name>
    <message>
        <source>OSS licenses</source>
        <translation>Odprtokodne licence</translation>
    </message>
</context>
<context>
    <name>TSNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Izberite mapo za shranjevanje datotek</translation>
    </message>
</context>
<context>
    <name>TSPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Več informacij</translation>
    </message>
</context>
<context>
    <name>TSPreferences</name>
    <message>
        <source>Select theme</source>
        <translation>Izberite temo</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Primerjalna fiat valuta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Prevod z UI</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Uporabi biometrijo</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Ne uporabljaj</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Vedno uporabljaj</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Uporabi za to sejo</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Izbriši in ne uporabljaj</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Na voljo</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Trenutno ni na voljo</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Posodobite napravo</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Nastavite v sistemu</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Potrebno je soglasje</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.&lt;/li&gt;    &lt;li&gt;This feature enhances security by allowing only you to access your stored credentials.&lt;/li&gt;    &lt;li&gt;You can disable biometric authentication at any time in your system settings or Tessaro Desktop Application.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Z omogočanjem biometričnega preverjanja pristnosti (kot so Touch ID, Face ID v macOS ali Windows Hello v sistemu Windows) soglašate z uporabo vgrajenih biometričnih varnostnih funkcij svoje naprave za varno shranjevanje gesel in dostop do njih.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Vaši biometrični podatki (prstni odtis, prepoznavanje obraza) se z nami nikoli ne delijo in ostanejo varno shranjeni v vaši napravi.&lt;/li&gt;    &lt;li&gt;Ta funkcija povečuje varnost, saj do shranjenih poverilnic lahko dostopate samo vi.&lt;/li&gt;    &lt;li&gt;Biometrično preverjanje pristnosti lahko kadar koli onemogočite v sistemskih nastavitvah ali v namizni aplikaciji Tessaro.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;Z nadaljevanjem potrjujete, da soglašate z uporabo biometričnega preverjanja pristnosti za shranjevanje gesel v tej napravi.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Soglašam</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Ne soglašam</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>S tem boste izbrisali vsa trenutno shranjena gesla, zaščitena z biometrijo, in onemogočili biometrijo! &lt;br&gt;&lt;br&gt;Ste prepričani?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Napredni način:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Uporabljena vrsta naslova Bitcoin</translation>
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
        <translation>privzeto</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Prikaži valute brez sredstev v portfelju:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Upoštevaj stanje skritih denarnic:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Samodejno preverjanje posodobitev:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Omogoči WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Omogoči iskanje imen denarnic:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Prikaži pasice na glavnem zaslonu:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Povečava besedila:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Povečava: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Potrditve do sprejema:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Potrditve: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Opozori me, če provizija preseže:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Znesek: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Samodejna odjava po neaktivnosti:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minute: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Beleži dogodke ob naslednjem zagonu aplikacije:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Izberite mapo za dnevnike:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Izberi</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Odpri mapo z dnevniki:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Send log file to Tessaro support:</source>
        <translation>Pošlji dnevniško datoteko podpori Tessaro:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Upload log file to support</source>
        <translation>Naloži dnevniško datoteko za podporo</translation>
    </message>
</context>
<context>
    <name>TSRemoveBackup</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Neimenovana varnostna kopija)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>ALI STE POPOLNOMA PREPRIČANI, DA ŽELITE NADALJEVATI? &lt;br&gt;&lt;br&gt;Te operacije ni mogoče razveljaviti!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Tessaro.</source>
        <translation>Potrdite odstranitev varnostnih kopij na svojem Tessaru.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Naslednjih varnostnih kopij ni bilo mogoče izbrisati:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Vse izbrane varnostne kopije so bile uspešno izbrisane.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>PREKLICANO</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>Dejanje je bilo preklicano na napravi.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Odstranjevanje varnostnih kopij ni uspelo.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Manjka kartica SD</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Kartica SD ni bila zaznana.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Branje kartice MicroSD ni uspelo!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Branje kartice MicroSD ni uspelo, kar lahko pomeni, da je kartica poškodovana ali nepravilno vstavljena.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Izberite, katere varnostne kopije želite izbrisati:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Ni najdenih varnostnih kopij.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Nalagam varnostne kopije ...</translation>
    </message>
    <message numerus="yes">
        <source>Erase %1 of %n backup(s)</source>
        <translation>
            <numerusform>Izbriši %1 od %n varnostne kopije</numerusform>
            <numerusform>Izbriši %1 od %n varnostnih kopij</numerusform>
            <numerusform>Izbriši %1 od %n varnostnih kopij</numerusform>
            <numerusform>Izbriši %1 od %n varnostnih kopij</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Počisti izbiro</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups: all selected backups were erased.</source>
        <translation>Vaš Tessaro je bil odklopljen takoj po brisanju varnostnih kopij: vse izbrane varnostne kopije so bile izbrisane.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after the erase was cancelled on it: no backup was erased.</source>
        <translation>Vaš Tessaro je bil odklopljen, potem ko je bilo brisanje na njem preklicano: nobena varnostna kopija ni bila izbrisana.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups.</source>
        <translation>Vaš Tessaro je bil odklopljen takoj po brisanju varnostnih kopij.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it failed to erase the backups. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Vaš Tessaro je bil odklopljen, potem ko brisanje varnostnih kopij ni uspelo. Ko bo priklopljen in odklenjen, bo seznam varnostnih kopij pokazal, katere so še na kartici.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the backups, so which of them were erased cannot be known. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Vaš Tessaro je bil odklopljen med brisanjem varnostnih kopij, zato ni mogoče vedeti, katere so bile izbrisane. Ko bo priklopljen in odklenjen, bo seznam varnostnih kopij pokazal, katere so še na kartici.</translation>
    </message>
</context>
<context>
    <name>TSRestore</name>
    <message>
        <source>SD Card</source>
        <translation>Kartica SD</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Tessaro has an SD card inserted.</source>
        <translation>Obnovi podatke denarnic s kartice SD. Pred obnovitvijo se prepričajte, da je v Tessaru vstavljena kartica SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Tessaro will be erased!</source>
        <translation>&lt;b&gt;OPOZORILO:&lt;/b&gt; vsi podatki na vašem Tessaru bodo izbrisani!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Obnovi podatke denarnic iz niza natisnjenih kod QR. Potrebovali boste kamero ali fotografije strani.</translation>
    </message>
</context>
<context>
    <name>TSSearch</name>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Skrij geslo</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Prikaži geslo</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Caps Lock je vklopljen</translation>
    </message>
</context>
<context>
    <name>TSShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Osnovne valute</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Osnovni žetoni Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Žetoni Ethereum po meri</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Testni žetoni Ethereum po meri</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Žetoni Polygon po meri</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Testni žetoni Polygon po meri</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Žetoni BNB Smart Chain po meri</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Testni žetoni BNB Smart Chain po meri</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Žetoni Huobi po meri</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Testni žetoni Huobi po meri</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Žetoni Fantom po meri</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Testni žetoni Fantom po meri</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Žetoni Cronos po meri</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Testni žetoni Cronos po meri</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Žetoni Avalanche C-Chain po meri</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Testni žetoni Avalanche C-Chain po meri</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Žetoni BNB Beacon Chain po meri</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Testni žetoni BNB Beacon Chain po meri</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Žetoni Cardano po meri</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Testni žetoni Cardano po meri</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Žetoni Solana po meri</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Testni žetoni Solana po meri</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Žetoni Velas po meri</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Testni žetoni Velas po meri</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Žetoni Velas Native po meri</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Testni žetoni Velas Native po meri</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Žetoni Tron po meri</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Testni žetoni Tron po meri</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Omrežja po meri</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Žetoni omrežij po meri</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Vnesite besedilo za iskanje valut ...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Najprej morate onemogočiti žetone %1!</translation>
    </message>
</context>
<context>
    <name>TSTextEdit</name>
    <message>
        <source>Cut %1</source>
        <translation>Izreži %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopiraj %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Prilepi %1</translation>
    </message>
</context>
<context>
    <name>TSTextInput</name>
    <message>
        <source>Cut %1</source>
        <translation>Izreži %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopiraj %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Prilepi %1</translation>
    </message>
</context>
<context>
    <name>TSThemes</name>
    <message>
        <source>Classic Mode</source>
        <translation>Klasični način</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Temni način</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Svetli način</translation>
    </message>
</context>
<context>
    <name>TSUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Trenutna vdelana programska oprema naprave: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Preveri posodobitve vdelane programske opreme</translation>
    </message>
</context>
<context>
    <name>TSUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Trenutna različica aplikacije: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Preveri posodobitve programske opreme</translation>
    </message>
</context>
<context>
    <name>TSValueFiat</name>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
</context>
<context>
    <name>TSViewOnly</name>
    <message>
        <source>Create, update or remove Tessaro View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Tessaro device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Tessaro device.</source>
        <translation>Ustvarite, posodobite ali odstranite napravo Tessaro samo za ogled.&lt;br&gt;&lt;br&gt;S to možnostjo lahko vidite vse svoje kriptovalutne denarnice, ne da bi priključili dejansko napravo Tessaro (z omejenimi funkcijami – glejte spodaj).&lt;br&gt;&lt;br&gt;Kopirani bodo le javni naslovi denarnic. Zasebni ključi ostanejo varno v vaši napravi Tessaro.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Preberite več</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Funkcije načina samo za ogled:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfelj</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Na voljo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Prejmi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Menjava</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Moji NFT-ji</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Samo za ogled</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Dodaj denarnico</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Posodobi napravo samo za ogled</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Ustvari napravo samo za ogled</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Novo geslo</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Vnesite novo geslo za napravo samo za ogled. S tem geslom boste odklepali napravo samo za ogled.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Odstrani napravo samo za ogled</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Napaka pri odstranjevanju naprave samo za ogled. Koda napake: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Naprava odstranjena</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Naprava samo za ogled je bila odstranjena.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Ali ste prepričani, da želite odstraniti napravo samo za ogled?</translation>
    </message>
</context>
<context>
    <name>TSWalletConnect</name>
    <message>
        <source>The device signed for another account than the wallet&apos;s. Nothing was sent: the site was told that the request failed.</source>
        <translation>Naprava je podpisala za drug račun, kot je račun denarnice. Nič ni bilo poslano: spletnemu mestu je bilo sporočeno, da zahteva ni uspela.</translation>
    </message>
    <message>
        <source>The site no longer waits for this answer. Nothing was sent.</source>
        <translation>Spletno mesto ne čaka več na ta odgovor. Nič ni bilo poslano.</translation>
    </message>
</context>
<context>
    <name>TSWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Za uporabo te funkcije morate omogočiti napredni način.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Odpri možnosti</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Pospeši</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Prekliči registracijo</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Pošlji NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>Pošiljajte samo na naslove %1!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Vsebuje neznane podatke tretje osebe.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Vsebuje navodila po meri tretje osebe.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Denarnica</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>ID izvornega bazena:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Ime ciljnega bazena:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>ID ciljnega bazena:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Pošlji na</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>Za (%1)</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Za to transakcijo ni dovolj sredstev.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Pred preklicem registracije morate dvigniti nagrade!</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Odobravate prenos valute %1 iz omrežja %3 v omrežje %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Prenašate %1 iz omrežja %3 v omrežje %2</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Opozorilo: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;Odobritev tretji osebi omogoči dostop do vaših sredstev! </translation>
    </message>
    <message>
        <source>The site&apos;s name or address held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>Ime ali naslov spletnega mesta je vseboval znake, ki skrivajo ali prerazporejajo besedilo; prikazani so kot [U+...].</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Vnesite ciljni naslov!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Ta vrsta naslova ni podprta.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Ciljna oznaka ne sme biti večja od 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple ne dovoljuje pošiljanja na izvorni naslov!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Vnesite znesek.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Potrebna je provizija najmanj 1 %1.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>To ni veljaven naslov %1.</translation>
    </message>
    <message>
        <source>This address holds an invisible character.</source>
        <translation>Ta naslov vsebuje neviden znak.</translation>
    </message>
    <message>
        <source>The network fee could not be determined, so no transaction can be made yet. Please try again in a moment.</source>
        <translation>Omrežne provizije ni bilo mogoče določiti, zato transakcija še ni mogoča. Poskusite znova čez trenutek.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>V denarnici %1 nimate dovolj %3 za plačilo provizije. Imate: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Nimate dovolj %1 za plačilo te transakcije.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Pošiljate na prazen račun %1, poslati morate vsaj %2 %1</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Denarnice ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Ciljna denarnica ne obstaja. Ne pošiljate dovolj sredstev za plačilo ustvarjanja ciljne denarnice! Pošljite vsaj %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Denarnice žetona ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Ciljna denarnica žetona ne obstaja. V denarnici %2 nimate dovolj sredstev za plačilo ustvarjanja ciljne denarnice žetona! To bi stalo %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Ustvarim denarnico žetona?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Ciljna denarnica žetona ne obstaja. Želite plačati ustvarjanje ciljne denarnice žetona? To vas bo dodatno stalo %1 %2.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Ciljna denarnica žetona ne obstaja in je ni mogoče ustvariti, ker ste kot cilj vnesli naslov žetona.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Poskušate pošiljati na račun, ki ne obstaja. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Ga želite ustvariti?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Želite plačati njegovo ustvarjanje? To vas bo dodatno stalo %1 %2.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Želite provizijo za ustvarjanje računa v višini %1 %2 samodejno odšteti od končnega zneska?&lt;br&gt;&lt;br&gt;Končni znesek pošiljanja bi tako bil:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Če pošljete toliko, vam ostane %1 %2, kar ne zadošča za plačilo provizije za ustvarjanje %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Ustvarim račun?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Ustvarjanje ni mogoče</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Prišlo je do nepričakovane napake. Koda napake: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Spletna storitev ni bila dosegljiva ali je poslala neveljaven odgovor. Za več informacij si oglejte našo stran o stanju strežnikov ali se obrnite na našo podporo, če se to pogosto dogaja.</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Prišlo je do nepričakovane napake. Koda napake: TE_%1</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>Menjalnica je navedla račun brez sredstev z najmanjšim zneskom, ki je prenizek za njegovo ustvarjanje. Obrnite se na njihovo podporo in jim posredujte te podatke: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Visoka provizija za transakcijo!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Nenavadna provizija</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Transakcijo ste oddali s provizijo pod priporočenimi mejami, zato jo omrežje morda zavrne. Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Transakcijo ste oddali s provizijo daleč nad priporočenimi mejami. Vaša transakcija bi verjetno uspela tudi z nižjimi provizijami. Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Pravkar boste poslali vsa sredstva. Iz te denarnice ne boste mogli več pošiljati žetonov (plačevati provizij). Želite nadaljevati?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>Skupni znesek v tej denarnici je prenizek za izvedbo tega dejanja!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Če nadaljujete, vaša denarnica ne bo mogla porabiti nagrad. Obdržite nekaj ADA, da ohranite dostop.</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Menjalna transakcija</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Tessaro.</source>
        <translation>Potrdite, da so podrobnosti menjalne transakcije pravilne. Podatki, ki jih je posredovala menjalnica, bodo kriptografsko preverjeni na vašem Tessaru.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Čas za transakcijo je potekel.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Pošiljanje</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>Transakcija se pošilja v verigo blokov. Počakajte ...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Izvirna transakcija je že potrjena, pospešitev ni mogoča!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Provizija za pospešitev je prenizka!</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Naprava odklopljena</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the transaction. Nothing was sent.</source>
        <translation>Vaš Tessaro je bil med transakcijo odklopljen. Nič ni bilo poslano.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transakcija je bila uspešno poslana!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>Potreben je KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>Menjalnica je to transakcijo zadržala. Za preverjanje vaše identitete zahteva osebne podatke.&lt;br&gt;&lt;br&gt;Pošljite e-poštno sporočilo z naslednjimi podatki:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID transakcije&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;Za&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;in osebje menjalnice vas bo kontaktiralo.</translation>
    </message>
    <message>
        <source>This address holds the character %1, which no address has.</source>
        <translation>Ta naslov vsebuje znak %1, ki ga nima noben naslov.</translation>
    </message>
    <message>
        <source>The address carries the destination tag %1, not %2.</source>
        <translation>Naslov nosi ciljno oznako %1, ne %2.</translation>
    </message>
    <message>
        <source>The address carries no destination tag, not %1.</source>
        <translation>Naslov ne nosi ciljne oznake, ne %1.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link.</source>
        <translation>Naslov je bil prevzet iz povezave za plačilo.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link; its other parts were not: %1.</source>
        <translation>Naslov je bil prevzet iz povezave za plačilo, njeni drugi deli pa ne: %1.</translation>
    </message>
    <message>
        <source>This payment link is not for %1: it cannot be paid from here.</source>
        <translation>Ta povezava za plačilo ni za %1: od tu je ni mogoče plačati.</translation>
    </message>
    <message>
        <source>This payment link asks for more than a payment to an address (%1): it cannot be paid from here.</source>
        <translation>Ta povezava za plačilo zahteva več kot plačilo na naslov (%1): od tu je ni mogoče plačati.</translation>
    </message>
    <message>
        <source>This payment link holds no address that can be read.</source>
        <translation>Ta povezava za plačilo ne vsebuje berljivega naslova.</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Podpiši transakcijo</translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</source>
        <translation>Sredstva prenašate prek &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; z URL-jem &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; asks for a signed transaction, which it broadcasts itself, whenever it chooses: Tessaro broadcasts nothing.</source>
        <translation>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; z URL-jem &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; zahteva podpisano transakcijo, ki jo samo odda, kadar želi: Tessaro ne odda ničesar.</translation>
    </message>
    <message>
        <source>Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.</source>
        <translation>Omejitev gas in cena gas sta bili pridobljeni od %1, priporočamo, da ju pustite, kot sta nastavljeni.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1, we suggest you leave it as it is preset. %1 set no gas price: Tessaro&apos;s is used.</source>
        <translation>Omejitev gas je bila pridobljena od %1, priporočamo, da jo pustite, kot je nastavljena. %1 ni določil cene gas: uporabljena je Tessarova.</translation>
    </message>
    <message>
        <source>Gas price was obtained from %1, we suggest you leave it as it is preset. %1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>Cena gas je bila pridobljena od %1, priporočamo, da jo pustite, kot je nastavljena. %1 ni določil omejitve gas: uporabljena je Tessarova.</translation>
    </message>
    <message>
        <source>%1 set no gas limit or gas price: Tessaro&apos;s are used.</source>
        <translation>%1 ni določil ne omejitve ne cene gas: uporabljeni sta Tessarovi.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee.</source>
        <translation>%1 je določil največjo provizijo %2 Gwei in prednostno provizijo %3 Gwei na enoto gas (transakcija EIP-1559), ki sta podpisani, kot ju je določil; cena gas je ta največja provizija.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1 as well.</source>
        <translation>Tudi omejitev gas je bila pridobljena od %1.</translation>
    </message>
    <message>
        <source>%1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>%1 ni določil omejitve gas: uporabljena je Tessarova.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Provizije za to transakcijo bi znašale %1! Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, and the priority fee is signed as it set it.</source>
        <translation>%1 je določil največjo provizijo %2 Gwei in prednostno provizijo %3 Gwei na enoto gas (transakcija EIP-1559); največjo provizijo ste spremenili na %4 Gwei, prednostna provizija pa je podpisana, kot jo je določil.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, below that priority fee, so the priority fee signed is %4 Gwei too: it cannot be more than the max fee.</source>
        <translation>%1 je določil največjo provizijo %2 Gwei in prednostno provizijo %3 Gwei na enoto gas (transakcija EIP-1559); največjo provizijo ste spremenili na %4 Gwei, pod to prednostno provizijo, zato je tudi podpisana prednostna provizija %4 Gwei: ne more biti večja od največje provizije.</translation>
    </message>
    <message>
        <source>%1 set a gas limit of %2, above the %3 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price.</source>
        <translation>%1 je določil omejitev gas %2, več od %3, kolikor sme transakcija porabiti na Ethereumu: preverite jo, saj lahko provizija doseže to omejitev, pomnoženo s ceno gas.</translation>
    </message>
    <message>
        <source>%1 asked for an EIP-1559 transaction and set no fees: Tessaro&apos;s gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays.</source>
        <translation>%1 je zahteval transakcijo EIP-1559 brez provizij: Tessarova cena gas je podpisana kot največja in tudi kot prednostna provizija, kar stane toliko kot klasična transakcija po tej ceni.</translation>
    </message>
    <message>
        <source>Sends %1 %2 to %3.</source>
        <translation>Pošlje %1 %2 za %3.</translation>
    </message>
    <message>
        <source>Memo: %1</source>
        <translation>Opomba: %1</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>Skupaj</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Najvišja provizija</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Približna provizija</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Provizija</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Potrebna dodatna sredstva:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>Pošiljanje ADA in žetonov Cardano trenutno zahteva, da je v transakcijo vključeno %1. Tako zahteva protokol Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Provizija za posredovanje: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Zaradi narave verige blokov %1 se lahko provizije za transakcije spremenijo z vsakim blokom.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsAmounts</name>
    <message>
        <source>From amount (%1)</source>
        <translation>Izvorni znesek (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID žetona</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Naslov žetona</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Znesek (%1)</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID menjave</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcije</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Kliknite tukaj, da kopirate ID menjave</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Kliknite tukaj, da kopirate ID transakcije</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Ciljni znesek%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> pribl.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Kliknite, da dodate manjkajočo definicijo žetona</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsExtras</name>
    <message>
        <source>Contract address</source>
        <translation>Naslov pogodbe</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Provizija za transakcijo (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Vsebuje neznane podatke!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ NASLOV</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Potrjena transakcija</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Zavrnjena transakcija</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transakcija v teku</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Poskušate kopirati naslov nagradne denarnice Tessaro. Na ta naslov NE pošiljajte sredstev!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>TO JE NAGRADNA DENARNICA TESSARO. NA TA NASLOV NE POŠILJAJTE SREDSTEV: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Pošiljatelj</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Prejemnik</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Bazen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Naslov pogodbe</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsStatus</name>
    <message>
        <source>Confirmations: </source>
        <translation>Potrditve: </translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Pospeši transakcijo %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Pospeši</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>NEŽELENO</translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>POSPEŠI</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Pospešite transakcijo s plačilom višjih provizij</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Kliknite tukaj, da kopirate ID transakcije</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID transakcije prejemnika</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID transakcije pošiljatelja</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Ta valuta ima fiksno provizijo %1 %2 na transakcijo.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Cena gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Napitnina za transakcijo</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Provizija za transakcijo</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Za uporabo te funkcije vklopite napredni način.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Preklopi na ročne provizije</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Napaka: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
</context>
<context>
    <name>TransactionStatusMarks</name>
    <message>
        <source>Transaction was rejected</source>
        <translation>Transakcija je bila zavrnjena</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>Transakcija je v teku</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Pospešite transakcijo s plačilom višjih provizij</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Pospeši transakcijo %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Pospeši</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Seznam transakcij</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Kliknite za prikaz transakcij</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Za to vrsto denarnice ni mogoče prikazati transakcij, pošiljanje, prejemanje in stanje pa so še vedno na voljo. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Kliknite tukaj za več informacij.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Seznam transakcij zagotavlja %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>MENJAVA V TEKU</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>MENJAVA %1 V TEKU</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 ZAMENJANO V %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>MENJAVA POVRNJENA</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>MENJAVA %1 POVRNJENA</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>KLIKNITE TUKAJ – MENJAVO JE TREBA PREVERITI</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>POSLAN ŽETON</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>PREJET ŽETON</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>POSLANO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>PREJETO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>USTVARJANJE RAČUNA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRACIJA</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRACIJA NASLOVA</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>PREKLIC REGISTRACIJE</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>PREKLIC REGISTRACIJE NASLOVA</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRANJE</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGIRANJE BAZENU</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DEJANJE DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>ODOBRITEV</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>ODHODNI PRENOS</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>POSLAN NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>PREJET NFT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>MENJAVA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEZNANO</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>To transakcijo zadržuje menjalnica. Za preverjanje vaše identitete zahteva vaše osebne podatke.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transakcije&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Potrebno je preverjanje KYC</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Pošljite e-poštno sporočilo z naslednjimi podatki:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Za&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>in osebje menjalnice vas bo kontaktiralo.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zaključeno</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>V teku</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Zavrnjeno</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Manjka definicija žetona po meri</translation>
    </message>
</context>
<context>
    <name>TransactionsListRowExpanded</name>
    <message>
        <source>Show Details</source>
        <translation>Prikaži podrobnosti</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Provizija</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>DOBRODOŠLI</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Tessaro.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Tessaro crypto wallet. Tessaro has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Hvala, ker ste kupili Tessaro.&lt;br&gt;&lt;br&gt; Ta vodnik vas bo seznanil z osnovnimi varnostnimi zahtevami za vašo kripto denarnico Tessaro. Tessaro ima veliko varnostnih funkcij, med najosnovnejšimi pa sta &lt;b&gt;globalno&lt;/b&gt; geslo in PIN. S tem geslom in PIN-om se zaklene oziroma šifrira celotna naprava.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>VARNOST</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Izberite dolgo in varno kombinacijo gesla in PIN-a. Oba zagotavljata, da so vse vaše kripto denarnice zaščitene.&lt;br&gt;&lt;br&gt; Za dodatno varnost boste lahko za vsako denarnico določili dodatno geslo in PIN. Do kripto denarnic boste lahko dostopali šele, ko boste pravilno vnesli geslo in PIN naprave ter po želji geslo in PIN denarnice.&lt;br&gt;&lt;br&gt;&lt;b&gt;IZBERITE DOBRO GESLO IN PIN ZA NAPRAVO IN DENARNICO TER SI JIH ZAPOMNITE!&lt;br&gt;&lt;br&gt; BREZ NJIH OBNOVITEV NI MOGOČA! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Za nasvete o geslu in PIN-u &lt;a href=&quot;%1&quot;&gt;KLIKNITE TUKAJ&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Nastavi globalno geslo in PIN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Odklopili ste napravo, ki se je nastavljala.</translation>
    </message>
</context>
<context>
    <name>UnlockedFrame</name>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Kliknite tukaj za prikaz vseh transakcij</translation>
    </message>
    <message>
        <source>Hide transaction list</source>
        <translation>Skrij seznam transakcij</translation>
    </message>
    <message>
        <source>Show transaction list</source>
        <translation>Prikaži seznam transakcij</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Update failed</source>
        <translation>Posodobitev ni uspela</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Imate varnostno kopijo?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Pred nadaljevanjem se prepričajte, da je vaša varnostna kopija nedavna.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Posodobljeno</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Vaša vdelana programska oprema je posodobljena.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Posodabljanje poteka</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Za nadaljnja navodila preverite napravo.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Preverjanje posodobitev ni uspelo</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Stanje posodobitve: %1</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Vaša programska oprema je posodobljena.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Preverjanje posodobitev ni uspelo</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Stanje posodobitve: %1</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Vdelana programska oprema posodobljena</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Vaša naprava je zdaj posodobljena.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Poskušate odpreti povezavo WalletConnect s spletne strani, vendar imate odprto nedokončano delo. Želite zapreti aktivna okna in zagnati WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.</source>
        <translation>Še eno spletno mesto se želi povezati. Hkrati je povezano le eno spletno mesto: zavrnite ga ali pustite, da njegova povezava počaka, dokler se seja s povezanim spletnim mestom ne konča.</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Let it wait</source>
        <translation>Naj počaka</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the firmware update, so the update did not finish. Connect and unlock your Tessaro, then start the update again.</source>
        <translation>Vaš Tessaro je bil med posodabljanjem vdelane programske opreme odklopljen, zato se posodobitev ni končala. Priklopite in odklenite Tessaro, nato znova zaženite posodobitev.</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>NFTs</source>
        <translation>NFT-ji</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Kliknite tukaj, da uredite ime denarnice</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Kliknite tukaj, da kopirate ime računa</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Kliknite tukaj, da kopirate naslov</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>POŠLJI</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>V tej denarnici nimate dovolj sredstev za to dejanje</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRGUJ</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>PREJMI</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Meni denarnice</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Kopiraj ime računa</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj naslov</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Oddaljeni strežnik ne podpira predlaganih denarnic</translation>
    </message>
    <message>
        <source>Connection request asks for a method this wallet does not support</source>
        <translation>Zahteva za povezavo vključuje metodo, ki je ta denarnica ne podpira</translation>
    </message>
    <message>
        <source>Connection request asks for an event this wallet does not support</source>
        <translation>Zahteva za povezavo vključuje dogodek, ki ga ta denarnica ne podpira</translation>
    </message>
    <message>
        <source>Connection request is malformed</source>
        <translation>Zahteva za povezavo je napačno oblikovana</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>Zahtevana valuta %1 ni omogočena</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Ni denarnic za zahtevano valuto %1</translation>
    </message>
    <message>
        <source>The site did not receive the answer: the relay could not be reached in time.</source>
        <translation>Spletno mesto ni prejelo odgovora: posrednik ni bil pravočasno dosegljiv.</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>Zahteva za povezavo vsebuje neznano valuto</translation>
    </message>
    <message>
        <source>Connection request names no currency this wallet holds</source>
        <translation>Zahteva za povezavo ne navaja nobene valute, ki jo ima ta denarnica</translation>
    </message>
    <message>
        <source>The connection request has expired. Open a new link from the site.</source>
        <translation>Zahteva za povezavo je potekla. Odprite novo povezavo s spletnega mesta.</translation>
    </message>
    <message>
        <source>The site was not told that the session ended: the relay could not be reached. End the session on the site too.</source>
        <translation>Spletno mesto ni bilo obveščeno, da se je seja končala: posrednik ni bil dosegljiv. Sejo končajte tudi na spletnem mestu.</translation>
    </message>
    <message>
        <source>While the wallet was locked it asked for %1, which was refused: the site was told that the wallet is locked.</source>
        <translation>Medtem ko je bila denarnica zaklenjena, je spletno mesto zahtevalo %1, kar je bilo zavrnjeno: spletno mesto je bilo obveščeno, da je denarnica zaklenjena.</translation>
    </message>
    <message>
        <source>Its request expired before it was answered. The site was told so.</source>
        <translation>Njena zahteva je potekla, preden je bila odgovorjena. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>The session with the site has expired. Open a new link from the site to connect again.</source>
        <translation>Seja s spletnim mestom je potekla. Odprite novo povezavo s spletnega mesta, da se znova povežete.</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>The site sent a message larger than any request, and the connection was closed.</source>
        <translation>Spletno mesto je poslalo sporočilo, večje od katere koli zahteve, zato je bila povezava zaprta.</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Vrsta: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Ime: %1</translation>
    </message>
    <message>
        <source>Chain ID: %1</source>
        <translation>ID verige: %1</translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation>Pogodba: %1</translation>
    </message>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Napaka pri dekodiranju podatkov transakcije</translation>
    </message>
    <message>
        <source>It asked to sign typed data holding a list (%1), which this wallet cannot sign. The site was told so.</source>
        <translation>Spletno mesto je zahtevalo podpis tipiziranih podatkov s seznamom (%1), ki ga ta denarnica ne more podpisati. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It asked to send a token call that also sends %1 of its own, which this wallet cannot sign. The site was told so.</source>
        <translation>Spletno mesto je zahtevalo pošiljanje klica žetona, ki pošlje tudi lastni %1, ki ga ta denarnica ne more podpisati. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Od: %1</translation>
    </message>
    <message>
        <source>To: a new contract</source>
        <translation>Za: novo pogodbo</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Za: %1</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Znesek: %1</translation>
    </message>
    <message numerus="yes">
        <source>Call data: %n bytes</source>
        <translation>
            <numerusform>Podatki klica: %n bajt</numerusform>
            <numerusform>Podatki klica: %n bajta</numerusform>
            <numerusform>Podatki klica: %n bajti</numerusform>
            <numerusform>Podatki klica: %n bajtov</numerusform>
        </translation>
    </message>
    <message>
        <source>Transaction: %1</source>
        <translation>Transakcija: %1</translation>
    </message>
    <message>
        <source>It asked to sign typed data nested deeper than %1 levels, which this wallet cannot sign. The site was told so.</source>
        <translation>Spletno mesto je zahtevalo podpis tipiziranih podatkov, ugnezdenih globlje od %1 ravni, ki jih ta denarnica ne more podpisati. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It asked to create a contract (a transaction with no recipient), which this wallet does not do. The site was told so.</source>
        <translation>Zahtevalo je ustvarjanje pogodbe (transakcijo brez prejemnika), česar ta denarnica ne počne. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It asked to sign a message that is not text, which this wallet cannot read. The site was told so.</source>
        <translation>Zahtevalo je podpis sporočila, ki ni besedilo, ki ga ta denarnica ne more prebrati. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It sent a transaction whose &quot;%1&quot; this wallet cannot read, so nothing was signed. The site was told so.</source>
        <translation>Poslalo je transakcijo, katere polja »%1« ta denarnica ne more prebrati, zato ni bilo nič podpisano. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It sent a transaction of type %1, which this wallet does not sign. The site was told so.</source>
        <translation>Poslalo je transakcijo vrste %1, ki je ta denarnica ne podpisuje. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction whose instruction %1 has %2 in its data, which is not a byte. The site was told so.</source>
        <translation>Spletno mesto je zahtevalo podpis transakcije Solana, katere navodilo %1 ima v podatkih %2, kar ni bajt. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature that has %1 in it, which is not a byte. The site was told so.</source>
        <translation>Spletno mesto je zahtevalo podpis transakcije Solana s podpisom, ki vsebuje %1, kar ni bajt. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It asked to sign a Tron transaction whose txID (%1) is not the hash of its raw data, which this wallet does not sign. The site was told so.</source>
        <translation>Spletno mesto je zahtevalo podpis transakcije Tron, katere txID (%1) ni zgoščena vrednost njenih surovih podatkov, česar ta denarnica ne podpiše. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>ni besedilo</translation>
    </message>
    <message>
        <source>It sent a transaction with an access list, which this wallet cannot sign, so nothing was signed. The site was told so.</source>
        <translation>Poslalo je transakcijo s seznamom dostopa, ki je ta denarnica ne more podpisati, zato ni bilo nič podpisano. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature of %1 bytes, where a signature is %2. The site was told so.</source>
        <translation>Spletno mesto je zahtevalo podpis transakcije Solana s podpisom dolžine %1 bajtov, podpis pa ima %2 bajtov. Spletno mesto je bilo o tem obveščeno.</translation>
    </message>
</context>
<context>
    <name>WalletConnectCamera</name>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Na računalnik priključite spletno kamero ali spodaj kopirajte/prilepite URL WalletConnect. Po priključitvi spletne kamere boste morda morali znova zagnati aplikacijo Tessaro.</translation>
    </message>
</context>
<context>
    <name>WalletConnectRequests</name>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Za vsako zahtevano valuto morate izbrati vsaj eno denarnico!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Za %1 morate izbrati vsaj eno denarnico!</translation>
    </message>
    <message>
        <source>You must select at least one wallet!</source>
        <translation>Izbrati morate vsaj eno denarnico!</translation>
    </message>
    <message>
        <source>Error generating transaction! Please try again!</source>
        <translation>Napaka pri ustvarjanju transakcije! Poskusite znova!</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Prejeta je zahteva za odobritev WalletConnect.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Prejeta je zahteva za transakcijo WalletConnect.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Nadaljujte v aplikaciji.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Nestandardna prijava!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>To je standardno sporočilo, vendar za drugo domeno! Nadaljujte le, če veste, kaj počnete, lahko gre za prevaro!</translation>
    </message>
    <message>
        <source>Nothing was sent to the site.</source>
        <translation>Spletnemu mestu ni bilo nič poslano.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Prekinjeno</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Povezovanje</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Odobravanje</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>POZOR</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Tessaro!</source>
        <translation>Odobrite dostop do svojih denarnic v Tessaru!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Preverjanje</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Preverjeno – domena se ujema</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Nepreverjeno</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>OPOZORILO – domena se ne ujema!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>OPOZORILO – znano zlonamerno!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Napaka omrežja</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Prejeta je zahteva za podpis WalletConnect.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transakcija je bila uspešno ustvarjena!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Action was cancelled.</source>
        <translation>Dejanje je bilo preklicano.</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Podatki so bili uspešno podpisani.</translation>
    </message>
    <message>
        <source>WalletConnect request refused.</source>
        <translation>Zahteva WalletConnect je zavrnjena.</translation>
    </message>
    <message>
        <source>The site&apos;s signed transaction was broadcast:</source>
        <translation>Podpisana transakcija spletnega mesta je bila oddana:</translation>
    </message>
    <message>
        <source>The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro.</source>
        <translation>Transakcija je bila podpisana in predana spletnemu mestu, ki jo samo odda. Tessaro ni oddal ničesar.</translation>
    </message>
    <message>
        <source>Its session ended before its request was answered. Nothing was signed.</source>
        <translation>Njena seja se je končala, preden je bila njena zahteva odgovorjena. Nič ni bilo podpisano.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the site&apos;s message. Nothing was signed.</source>
        <translation>Vaš Tessaro je bil odklopljen med podpisovanjem sporočila spletnega mesta. Nič ni bilo podpisano.</translation>
    </message>
</context>
<context>
    <name>WalletConnectSiteInfo</name>
    <message>
        <source>Site:</source>
        <translation>Spletno mesto:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Stanje povezave</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Hidden or reordering characters of the site shown as [U+...]</source>
        <translation>Znaki spletnega mesta, ki skrivajo ali prerazporejajo besedilo, so prikazani kot [U+...]</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stanje:</translation>
    </message>
</context>
<context>
    <name>WalletConnectStages</name>
    <message>
        <source>ERROR: This URL is expired or invalid! </source>
        <translation>NAPAKA: ta URL je potekel ali ni veljaven! </translation>
    </message>
    <message>
        <source>Refresh your client app, to get new URL (QR code)!</source>
        <translation>Osvežite odjemalsko aplikacijo, da dobite nov URL (kodo QR)!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Povezava z WalletConnect ni mogoča, napačen ali potekel URL!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>Preverjanje spletnega mesta je vrnilo %1&lt;br&gt;Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>WalletConnectWalletRow</name>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>S protokolom WalletConnect v1 lahko izberete le eno valuto!</translation>
    </message>
</context>
<context>
    <name>WalletRevealMenu</name>
    <message>
        <source>Reveal private key</source>
        <translation>Razkrij zasebni ključ</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Če razkrijete zasebni ključ te denarnice, bo trajno označena kot nezavarovana. Za največjo varnost priporočamo, da ustvarite novo zavarovano denarnico.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Geslo denarnice:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Za razkritje zasebnega ključa te denarnice morate vnesti njeno geslo.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>RAZKRIJ DENARNICO</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet.</source>
        <translation>Na svojem Tessaru vnesite PIN denarnice, da razkrijete zasebni ključ denarnice.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
</context>
<context>
    <name>WalletSubMenuLines</name>
    <message>
        <source>Manage NFTs</source>
        <translation>Upravljaj NFT-je</translation>
    </message>
    <message>
        <source>Enable %1 wallet to enable this button</source>
        <translation>Omogočite denarnico %1, da omogočite ta gumb</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Zastavljanje (ni razpoložljivih sredstev Shelley)</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Zastavljanje (zasedeno)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Zastavljanje</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Podrobnosti bazena</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Ni razpoložljivih bazenov za zastavljanje! Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Prekliči registracijo</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Najprej morate dvigniti nagrade.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Dvigni nagrade</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Nadrejena denarnica vrste %1 nima dovolj sredstev za pošiljanje tega žetona. Pošljite nekaj %1 v denarnico:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Za več informacij si oglejte %1</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>ta članek</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Vzdržan glas</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Vzdržan glas</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Najprej morate registrirati naslov za zastavljanje.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Nezaupnica</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Nezaupnica</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Delegiraj DRep-u</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Delegiraj DRep-u</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Podrobnosti DRep</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Odpri nadrejeno denarnico</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Omogočite %1, da omogočite ta gumb</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Kopiraj v omrežje</translation>
    </message>
    <message>
        <source>Copy to type</source>
        <translation>Kopiraj v vrsto</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Prenesi v</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>WalletConnect morate najprej omogočiti v Nastavitve/Možnosti!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogoči</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Za uporabo te funkcije vklopite WalletConnect.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Spremeni geslo</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Geslo denarnice</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Spreminjanje gesla denarnice za %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Seznam transakcij</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Prikaži denarnico</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Skrij denarnico</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Ali ste prepričani, da želite skriti to denarnico?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Zavaruj zdaj</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Preimenuj denarnico</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Podpiši sporočilo</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Vaša vdelana programska oprema je prestara in jo morate takoj posodobiti!</translation>
    </message>
    <message>
        <source>The message is not valid hex data: it must be pairs of hex digits, optionally after &quot;0x&quot; and with blanks between the pairs.</source>
        <translation>Sporočilo ni v veljavni šestnajstiški obliki: sestavljati ga morajo pari šestnajstiških števk, po želji za »0x« in s presledki med pari.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Geslo denarnice:</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Za podpis sporočila s to denarnico morate vnesti njeno geslo.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to sign the data.</source>
        <translation>Na svojem Tessaru vnesite PIN denarnice, da podpišete podatke.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Razkrij zasebni ključ</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Preveri denarnico</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Geslo denarnice: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Vnesite geslo, da preverite, ali sta geslo in PIN denarnice pravilna.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Naslov denarnice: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Ime denarnice: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Na svojem Tessaru vnesite PIN denarnice, da preverite geslo in PIN denarnice.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEH</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>PIN in geslo denarnice sta pravilna.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Zaznaj žetone</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije žetonov po meri</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Za to denarnico ni bilo najdenih novih definicij žetonov po meri.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Izbriši denarnico</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> TE OPERACIJE NI MOGOČE RAZVELJAVITI, RAZEN ČE IMATE VARNOSTNO KOPIJO!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>ALI STE POPOLNOMA PREPRIČANI, DA ŽELITE IZBRISATI TO DENARNICO?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Za izbris te denarnice morate vnesti njeno geslo</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>IZBRIŠI DENARNICO</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to erase the wallet.</source>
        <translation>Na svojem Tessaru vnesite PIN denarnice, da izbrišete denarnico.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>Z IZBRISOM TE DENARNICE BOSTE IZGUBILI TUDI DOSTOP DO VSEH ŽETONOV %1, VEZANIH NA NASLEDNJO DENARNICO:</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the verification, so the wallet password and PIN were not checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected and unlocked.</source>
        <translation>Vaš Tessaro je bil odklopljen med preverjanjem, zato geslo in PIN denarnice nista bila preverjena. Na napravi se ni nič spremenilo; denarnico preverite znova, ko bo Tessaro priklopljen in odklenjen.</translation>
    </message>
    <message>
        <source>Your Tessaro did not hide the wallet: it is shown as before.</source>
        <translation>Vaš Tessaro ni skril denarnice: še vedno je prikazana.</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the wallet again: it stays hidden.</source>
        <translation>Vaš Tessaro denarnice ni znova prikazal: ostaja skrita.</translation>
    </message>
</context>
<context>
    <name>WalletTexts</name>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Znesek nagrad za zastavljanje: </translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Vložek je bil ponovno delegiran bazenu z ID-jem %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Vložek je bil delegiran bazenu z ID-jem %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Za porabo nagrad morate izvesti dejanje Zastavljanje-&gt;Upravljanje!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegirano DRep-u z ID-jem %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>V vhodih vrste Byron je %1 ADA – ta znesek se ne upošteva pri nagradah za delegiranje. To lahko popravite tako, da vsa sredstva pošljete na naslov vrste Shelley.</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Ta denarnica</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>je zavarovana!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NI zavarovana!</translation>
    </message>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Pridobivam podatke o menjavi, počakajte ...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Za %1 ni razpoložljivih parov</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Poskušate kopirati naslov nagradne denarnice Tessaro. Na ta naslov NE pošiljajte sredstev!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>TO JE NAGRADNA DENARNICA TESSARO. NA TA NASLOV NE POŠILJAJTE SREDSTEV: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Posodobljeno %1</translation>
    </message>
    <message>
        <source>The balance could not be refreshed since %1: it may no longer be current.</source>
        <translation>Stanja ni bilo mogoče osvežiti od %1: morda ni več točno.</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ NASLOV</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT-ji</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>POŠLJI</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>V tej denarnici nimate dovolj sredstev za to dejanje</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Za to valuto ni na voljo menjava za fiat, za zamenjavo pa nimate dovolj sredstev.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRGUJ</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Kopiraj ime računa</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj naslov</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>PREJMI</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Meni denarnice</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>NAČIN SAMO ZA OGLED</translation>
    </message>
</context>
</TS>
