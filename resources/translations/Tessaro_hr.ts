<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Potvrdite novi naziv novčanika na svojem Tessaru</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>The wallet is no longer in the list: its name was not changed.</source>
        <translation>Novčanik više nije na popisu: njegov naziv nije promijenjen.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Podaci o novčaniku uspješno su promijenjeni.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Brisanje nije uspjelo</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Novčanik je izbrisan</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Novčanik je uspješno izbrisan</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Ključ otkriven</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>Privatni ključ novčanika uspješno je otkriven. Novčanik je sada označen kao nesiguran.</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Otkrivanje nije uspjelo</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Privatni ključ nije moguće otkriti, pročitajte članak podrške </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ovdje</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> za više informacija.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Ukloni iz favorita</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj u favorite</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Upravljaj svim NFT-ovima mreže %1</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Stake poolovi</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nema dostupnih stake poolova! Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DRep-ovi</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj novčanik</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Upravljaj novčanicima</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 je token na mreži %1. Stvorit ćete novčanik na mreži %1 koji se može koristiti za %3 i sve tokene mreže %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there.</source>
        <translation>Vaš je Tessaro odspojen dok je brisao novčanik, pa se ne može znati je li novčanik izbrisan. Kad Tessaro ponovno bude otključan, popis novčanika pokazat će je li novčanik još tamo.</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>KORIŠTENO / UKUPNO</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Odabrana tema &apos;%1&apos; nije pronađena. Vraća se zadana tema.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Tema &apos;%1&apos; sadrži pogrešku vrste %2 u svojstvu %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>POGREŠKA TEME</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Tema se vraća.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Privremeno sakrij bannere. Možete ih ponovno ručno uključiti u preferencijama.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Obavijest</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Banneri će biti skriveni dok ne budemo imali nešto novo za pokazati. Uvijek ih možete ponovno uključiti u Postavke-&gt;Preferencije.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Wallets</source>
        <translation>Novčanici</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Upišite ovdje za pretraživanje novčanika...</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Naziv novčanika</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Iznos u fiatu</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Radnje</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Naziv </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Mreža </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Kolekcija NFT-ova</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Odabrani novčanik</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>Pronađeni NFT-ovi</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Poredaj po</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mreža</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Grupiraj po kolekciji</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Upišite ovdje za pretraživanje NFT-ova...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Pregled NFT-a</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Postavite pokazivač iznad NFT-a da biste ovdje vidjeli pregled (ako je dostupan).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Stake poolovi</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Upišite ovdje za pretraživanje stake poolova...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Umirovljen</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>U umirovljenju</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasićenost</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Prikaži prazne poolove</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Prikaži zasićene poolove</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NAZIV/OPIS</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>FIKSNI TROŠAK</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARŽA</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>ZASIĆENOST</translation>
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
        <translation>IZNOS</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>NAKNADA</translation>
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
        <translation>HASH TX-a</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATUM I VRIJEME</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Došlo je do pogreške pri pisanju u </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Transaction data was exported succesfully.</source>
        <translation>Podaci o transakcijama uspješno su izvezeni.</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcije</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Za ovu vrstu novčanika ne mogu se prikazati transakcije, ali slanje, primanje i stanja i dalje su dostupni. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Kliknite ovdje za više informacija.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Upišite ovdje za pretraživanje transakcija...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Završena</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Na čekanju</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odbijena</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Vrste</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Poslana</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Primljena</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Mrežna radnja</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Odaberite datoteku za izvoz</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Otkazano</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>Izvoz podataka o transakcijama je otkazan.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Popis transakcija pruža %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>ZAMJENA U TIJEKU</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>ZAMJENA %1 U TIJEKU</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 ZAMIJENJENO ZA %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>ZAMJENA REFUNDIRANA</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>ZAMJENA %1 REFUNDIRANA</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>KLIKNITE OVDJE – ZAMJENU TREBA POTVRDITI</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN POSLAN</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN PRIMLJEN</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>POSLANO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>PRIMLJENO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>STVARANJE RAČUNA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRACIJA</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRACIJA ADRESE</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ODJAVA</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ODJAVA ADRESE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRANJE</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGIRANJE POOLU</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep RADNJA</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>ODOBRI</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRIJENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>ODLAZNI PRIJENOS</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT POSLAN</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT PRIMLJEN</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>ZAMJENA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEPOZNATO</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Ovu transakciju zadržava mjenjačnica. Traži da pošaljete osobne podatke radi provjere vašeg identiteta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transakcije&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Potreban KYC</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Pošaljite e-poruku sa sljedećim podacima:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Za&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>i osoblje mjenjačnice će vas kontaktirati.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Nedostaje definicija prilagođenog tokena</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Odaberite kameru</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Certificate error</source>
        <translation>Pogreška certifikata</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Dosegnuto je ograničenje zahtjeva API-ja</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Nepotpuni podaci</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nepoznata pogreška</translation>
    </message>
    <message>
        <source>Error(s):</source>
        <translation>Pogreške:</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Kliknite za uređivanje postavki mreže %1!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Problemi s vezom, podaci su %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>ograničeni</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nedostupni</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Mreža %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Problemi s mrežom</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Djelomičan iznos, trenutačno nisu dostupni svi podaci novčanika.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Pogreška veze</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Još nema odgovora</translation>
    </message>
</context>
<context>
    <name>CustomNetworkChainRow</name>
    <message>
        <source>Test network</source>
        <translation>Testna mreža</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Zastarjela mreža</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Mreža u razvoju</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcMenu</name>
    <message>
        <source>Select RPC URL</source>
        <translation>Odaberite RPC URL</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Vrijeme odziva</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcRow</name>
    <message>
        <source>Unreachable</source>
        <translation>Nedostupan</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>Visina bloka RPC-a nije ažurna.</translation>
    </message>
</context>
<context>
    <name>CustomNetworkSearchMenu</name>
    <message>
        <source>Search EVM networks</source>
        <translation>Pretraži EVM mreže</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Unesite naziv mreže / Chain ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Uključi testne mreže</translation>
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
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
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
        <translation>Glasačka moć</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Ciljevi</translation>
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
        <translation>Delegirani predstavnici (DRep-ovi)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Upišite ovdje za pretraživanje po ID-u ili nazivu...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/naziv</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Glasačka moć</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transakcija prekinuta</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Nijedna transakcija neće biti moguća jer su sva sredstva trenutačno zauzeta ili nedostupna.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>Ukupan iznos u ovom novčaniku (uključujući trenutačne naknade) premalen je za transakciju.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>SVE</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>PRETVORI SVE</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>ODOBRI SVE</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>PRENESI SVE (ODOBRENO)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>PRENESI SVE</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>POŠALJI SVE</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>Nije moguće položiti %1 %2! Vaše stanje je prenisko!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>Najmanji iznos je %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>Najveći iznos je %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ovaj je iznos previsok za ovaj par za razmjenu.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Trenutačno imate samo %1 %2 dostupno za slanje iz ovog novčanika.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Nedovoljno sredstava za iznos. Novčanici %1 moraju rezervirati %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Nedovoljno sredstava za ovu transakciju zbog viših naknada za ubrzanje.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Nedovoljno sredstava za naknadu u nadređenom novčaniku</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>Nije moguće poslati %1 %2, najmanji iznos je %3 %2.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Nedovoljno sredstava za iznos.</translation>
    </message>
    <message>
        <source>Lower the amount or put additional funds in this wallet.</source>
        <translation>Smanjite iznos ili uplatite dodatna sredstva u ovaj novčanik.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Neograničeno</translation>
    </message>
    <message>
        <source>%1 (changed from the site&apos;s %2)</source>
        <translation>%1 (promijenjeno; stranica je tražila %2)</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Pogreška pri stvaranju uređaja samo za pregled. Kôd pogreške: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>Uređaj samo za pregled uspješno je ponovno stvoren.</translation>
    </message>
    <message>
        <source>Tessaro removed support for %1. You can still export your private keys to be used with other wallets.</source>
        <translation>Tessaro je ukinuo podršku za %1. I dalje možete izvesti svoje privatne ključeve za upotrebu s drugim novčanicima.</translation>
    </message>
    <message>
        <source>More details available </source>
        <translation>Više pojedinosti dostupno je </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ovdje</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Nepoznata valuta¸ (-1)</translation>
    </message>
    <message>
        <source>No update service</source>
        <translation>Nema usluge ažuriranja</translation>
    </message>
    <message>
        <source>This build of Tessaro has no update service, so it cannot check for updates.</source>
        <translation>Ova verzija Tessara nema uslugu ažuriranja pa ne može provjeriti ima li ažuriranja.</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Otvori poveznicu</translation>
    </message>
    <message>
        <source>This link leads to an address outside Tessaro:</source>
        <translation>Ova poveznica vodi na adresu izvan Tessara:</translation>
    </message>
    <message>
        <source>Open it in your browser?</source>
        <translation>Otvoriti je u pregledniku?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>KRITIČNO UPOZORENJE</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>RAZUMIJEM</translation>
    </message>
    <message>
        <source>A name cannot hold the control character %1.</source>
        <translation>Naziv ne smije sadržavati kontrolni znak %1.</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Uređaj je odspojen</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its view-only copy was being made. The copy was not updated, and the one made before is kept; update it again once your Tessaro is connected and unlocked.</source>
        <translation>Vaš je Tessaro odspojen dok se izrađivala njegova kopija samo za pregled. Kopija nije ažurirana, a prethodna je zadržana; ažurirajte je ponovno kad Tessaro bude spojen i otključan.</translation>
    </message>
</context>
<context>
    <name>GlobalsHelpers</name>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Poslužitelj nije dostupan. Provjerite mrežnu vezu ili %1.</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>našu stranicu statusa poslužitelja</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Otkazali ste radnju.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija premašila bi vaše konačno ograničenje CPU-a i odbijena je. Prilagodite je.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija premašila bi vaše konačno ograničenje RAM-a i odbijena je. Prilagodite je.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija premašila bi vaše konačno mrežno ograničenje i odbijena je. Prilagodite je.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>EOS čvor je preopterećen, pokušajte ovu transakciju ponovno kasnije.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Vaš je Tessaro odspojen tijekom osjetljive operacije, odmah ga vratite iz sigurnosne kopije! Novčanici možda nedostaju ili su oštećeni.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Došlo je do problema pri pripremi ažuriranja. Provjerite internetsku vezu i pokušajte ponovno ili se obratite podršci ako se problem nastavi</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Otkazali ste preuzimanje ažuriranja.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Došlo je do problema pri preuzimanju ažuriranja. Pokušajte ponovno kasnije ili se obratite podršci ako se problem nastavi.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Došlo je do pogreške pri vraćanju iz sigurnosne kopije. Provjerite SD karticu.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Vaš se uređaj ponaša zlonamjerno, nemojte ga više koristiti i slijedite upute na </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> ovoj web-stranici</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>Transakcija je odbijena zbog dvostruke potrošnje. Morat ćete pričekati da se prethodna transakcija završi.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Ograničenje ili cijena gasa preniski su, vaša je transakcija odbijena, a sredstva su netaknuta.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Naknada za transakciju preniska je, vaša je transakcija odbijena, a sredstva su netaknuta.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>Transakcija je odbijena zbog nedovoljnih sredstava, vaša su sredstva netaknuta.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Šaljete više nego što je dostupno.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Destination tag je obavezan.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Novčanik s tim privatnim ključem već postoji!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>SD kartica nije pronađena. Provjerite je li SD kartica pravilno umetnuta.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Pogreška pri izradi sigurnosne kopije. SD kartica je možda oštećena.</translation>
    </message>
    <message>
        <source>Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Pogreška pri izradi sigurnosne kopije. Tessaro ne može pisati na SD karticu jer nije pravilno formatirana, pokušajte s drugom SD karticom ili je formatirajte u FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Ovaj je iznos previsok za ovaj par za razmjenu, pokušajte ponovno s manjim iznosom ili se obratite podršci mjenjačnice.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>Mjenjačnica nije dostupna, pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>Lozinka ili PIN novčanika nisu ispravni.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>SD kartica uklonjena je tijekom operacije.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Nije moguće stvoriti transakciju ubrzanja jer je izvorna transakcija već uspješno završena.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Nije moguće stvoriti transakciju ubrzanja zbog podataka koji nedostaju. Pokušajte ponovno za nekoliko minuta.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Ovaj je iznos previsok za ovu transakciju, pokušajte ponovno s manjim iznosom.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Pogrešni parametri!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Otkazali ste radnju na uređaju.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Došlo je do pogreške pri kopiranju vašeg novčanika (id: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Predugo vam je trebalo da potvrdite radnju na uređaju.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>Uređaj nije odgovorio na vrijeme.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Pogrešna lozinka ili PIN. Pokušajte ponovno.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Interna pogreška. Obratite se podršci, recite im što ste radili i navedite ove podatke: %1 0x%2</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Koristite nepodržanu konfiguraciju i mogli biste naići na probleme; riješite to ažuriranjem %1 na najnoviju verziju.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmvera</translation>
    </message>
    <message>
        <source>application</source>
        <translation>aplikacije</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Kompatibilni Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash novi format</translation>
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
        <translation>Solana token</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Nepoznata vrsta (%1)</translation>
    </message>
    <message>
        <source>The node service did not accept the transaction: it was not sent, and your funds are untouched. Please try again later.</source>
        <translation>Usluga čvora nije prihvatila transakciju: nije poslana, a vaša su sredstva netaknuta. Pokušajte ponovno kasnije.</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked.</source>
        <translation>Vaš je Tessaro odspojen dok je potpisivao poruku. Ništa nije potpisano; ponovno potpišite poruku kad Tessaro bude spojen i otključan.</translation>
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
        <translation>Kliknite ovdje za više informacija o %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Mreža %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Prilagođene postavke mreže %1!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Pojedinosti nisu dostupne.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Raspon 24 h</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Tržišna kapitalizacija</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Volumen trgovanja u 24 sata</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Potpuno razrijeđena vrijednost</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Optjecajna ponuda</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Ukupna ponuda</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Grafikon cijene %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Zadnje ažuriranje %2. Valuta %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tjedan</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mjesec</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Godina</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Omogućuje %1</translation>
    </message>
</context>
<context>
    <name>Init.class</name>
    <message>
        <source>Abstain from voting</source>
        <translation>Suzdrži se od glasanja</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Glas nepovjerenja</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Glasaj za DRep
%1</translation>
    </message>
</context>
<context>
    <name>LockedScreenClassic</name>
    <message>
        <source>Device disconnected</source>
        <translation>Uređaj je odspojen</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global password.</source>
        <translation>Vaš je Tessaro odspojen prije nego što je otključan. Ponovno ga priključite i unesite globalnu lozinku.</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Odaberite uređaj</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Unesite globalni PIN na odabranom uređaju</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Već je spremljena druga globalna lozinka. Želite li je zamijeniti upravo unesenom lozinkom?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Netočna lozinka ili PIN</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>Globalna lozinka ili globalni PIN nisu točni, pokušajte ponovno</translation>
    </message>
    <message>
        <source>Tessaro %1  [%2]</source>
        <translation>Tessaro %1  [%2]</translation>
    </message>
    <message>
        <source>Welcome to your Tessaro</source>
        <translation>Dobro došli u svoj Tessaro</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometrija je dostupna</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Unesite globalnu lozinku</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nije odabran uređaj</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Nije otkriven uređaj</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za pregled</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Uređaj %1 povezan %2</translation>
    </message>
    <message>
        <source> &lt;font color=&quot;%1&quot;&gt;(View only mode)&lt;/font&gt;</source>
        <translation> &lt;font color=&quot;%1&quot;&gt;(Način samo za pregled)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Inicijalizirati novi uređaj?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Povezan je novi uređaj, želite li ga sada inicijalizirati? &lt;br&gt;Time će se zaključati trenutačni novčanik</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Novčanici su za džeparac.</translation>
    </message>
    <message>
        <source>Tessaro Is For Safe Keeping.</source>
        <translation>Tessaro je za sigurno čuvanje.</translation>
    </message>
    <message>
        <source>Learn more about Tessaro and the security we use to keep your tokens and coins safe.</source>
        <translation>Saznajte više o Tessaru i sigurnosti kojom čuvamo vaše tokene i kovanice.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Opusti se.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Do Mjeseca.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Čuvam tvoje NFT-ove.</translation>
    </message>
    <message>
        <source>Tessaro %1</source>
        <translation>Tessaro %1</translation>
    </message>
    <message>
        <source>Type your global password, then unlock: nothing was sent to your Tessaro.</source>
        <translation>Upišite globalnu lozinku, zatim otključajte: Tessaru nije ništa poslano.</translation>
    </message>
    <message>
        <source>The device changed: type the password again</source>
        <translation>Uređaj se promijenio: ponovno upišite lozinku</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Otključaj</translation>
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
        <translation>Uređaj je otkrio oštećeni novčanik. To je ozbiljan problem zbog kojeg ćete morati vratiti podatke iz sigurnosne kopije. Obratite se podršci.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Došlo je do problema pri čitanju novčanika, obratite se podršci s ovom porukom: %1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>POGREŠKA TEME</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Odabrana tema &apos;%1&apos; nije pronađena. Vraća se zadana tema.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Tema &apos;%1&apos; sadrži pogrešku vrste %2 u svojstvu %3. Vraća se zadana tema</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Odaberite temu</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Fiat valuta za usporedbu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Koristi biometriju</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Napredni način</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Korištena vrsta Bitcoin adrese</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio</source>
        <translation>Prikaži u portfelju valute bez sredstava</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets</source>
        <translation>Uračunaj u stanje skrivene novčanike</translation>
    </message>
    <message>
        <source>Automatic update check</source>
        <translation>Automatska provjera ažuriranja</translation>
    </message>
    <message>
        <source>Enable WalletConnect</source>
        <translation>Omogući WalletConnect</translation>
    </message>
    <message>
        <source>Enable wallet name lookups</source>
        <translation>Omogući traženje naziva novčanika</translation>
    </message>
    <message>
        <source>Show banners on main screen</source>
        <translation>Prikaži bannere na glavnom zaslonu</translation>
    </message>
    <message>
        <source>Text zoom factor</source>
        <translation>Faktor uvećanja teksta</translation>
    </message>
    <message>
        <source>Confirmations until accepted</source>
        <translation>Potvrde do prihvaćanja</translation>
    </message>
    <message>
        <source>Warn me if fee exceeds</source>
        <translation>Upozori me ako naknada premaši</translation>
    </message>
    <message>
        <source>Inactivity auto log out after</source>
        <translation>Automatska odjava zbog neaktivnosti nakon</translation>
    </message>
    <message>
        <source>Log events on next application start</source>
        <translation>Bilježi događaje pri sljedećem pokretanju aplikacije</translation>
    </message>
    <message>
        <source>Show hidden wallets</source>
        <translation>Prikaži skrivene novčanike</translation>
    </message>
    <message>
        <source>Show spam transactions</source>
        <translation>Prikaži spam transakcije</translation>
    </message>
    <message>
        <source>Mark ERC-20 tokens</source>
        <translation>Označi ERC-20 tokene</translation>
    </message>
    <message>
        <source>Messages not to show again</source>
        <translation>Poruke koje se više ne prikazuju</translation>
    </message>
    <message>
        <source>Window size and position</source>
        <translation>Veličina i položaj prozora</translation>
    </message>
    <message>
        <source>Price chart period</source>
        <translation>Razdoblje grafikona cijene</translation>
    </message>
    <message>
        <source>Side panels</source>
        <translation>Bočne ploče</translation>
    </message>
    <message>
        <source>Portfolio view</source>
        <translation>Prikaz portfelja</translation>
    </message>
    <message>
        <source>NFT view</source>
        <translation>Prikaz NFT-ova</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Prilagođene mreže</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Prilagođeni tokeni</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrivene valute</translation>
    </message>
    <message>
        <source>Favourite currencies</source>
        <translation>Omiljene valute</translation>
    </message>
    <message>
        <source>settings of a device</source>
        <translation>postavke uređaja</translation>
    </message>
    <message>
        <source>one other setting</source>
        <translation>još jedna postavka</translation>
    </message>
    <message numerus="yes">
        <source>%n other settings</source>
        <translation>
            <numerusform>još %n postavka</numerusform>
            <numerusform>još %n postavke</numerusform>
            <numerusform>još %n postavki</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Postavke nije moguće spremiti</translation>
    </message>
    <message>
        <source>Tessaro cannot write its settings file %1. Nothing you change will be saved until the folder %2 is writable.</source>
        <translation>Tessaro ne može pisati u svoju datoteku postavki %1. Nijedna promjena neće se spremiti dok se u mapu %2 ne bude moglo pisati.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. What could not be read back was left out; every setting that could be read was kept.</source>
        <translation>Datoteka postavki nije mogla biti pročitana u cijelosti. Ono što se nije moglo pročitati izostavljeno je; zadržana je svaka postavka koja se mogla pročitati.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i još %n</numerusform>
            <numerusform>%1 i još %n</numerusform>
            <numerusform>%1 i još %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. These settings could not be read back and may be missing or wrong: %1.</source>
        <translation>Datoteka postavki nije mogla biti pročitana u cijelosti. Ove postavke nisu se mogle pročitati i možda nedostaju ili su pogrešne: %1.</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>Datoteka postavki je oštećena</translation>
    </message>
    <message>
        <source>The damaged file is kept unchanged at %1.</source>
        <translation>Oštećena datoteka čuva se nepromijenjena u %1.</translation>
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
        <translation>Pogreška: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>network</source>
        <translation>mreža</translation>
    </message>
</context>
<context>
    <name>NameRoom</name>
    <message>
        <source>A name cannot be empty.</source>
        <translation>Naziv ne može biti prazan.</translation>
    </message>
    <message>
        <source>letters outside A to Z, &quot;&lt;&quot; and &quot;&gt;&quot; take 2 to 4 bytes each</source>
        <translation>slova izvan raspona A–Z, „&lt;” i „&gt;” zauzimaju po 2 do 4 bajta</translation>
    </message>
    <message>
        <source>letters outside A to Z take 2 to 4 bytes each</source>
        <translation>slova izvan raspona A–Z zauzimaju po 2 do 4 bajta</translation>
    </message>
    <message numerus="yes">
        <source>Too long: a name holds at most %n bytes, and this one takes %1 (%2).</source>
        <translation>
            <numerusform>Predugo: naziv može imati najviše %n bajt, a ovaj zauzima %1 (%2).</numerusform>
            <numerusform>Predugo: naziv može imati najviše %n bajta, a ovaj zauzima %1 (%2).</numerusform>
            <numerusform>Predugo: naziv može imati najviše %n bajtova, a ovaj zauzima %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not taken: a name holds at most %n bytes, and that would take %1 (%2).</source>
        <translation>
            <numerusform>Nije prihvaćeno: naziv može imati najviše %n bajt, a ovo bi zauzelo %1 (%2).</numerusform>
            <numerusform>Nije prihvaćeno: naziv može imati najviše %n bajta, a ovo bi zauzelo %1 (%2).</numerusform>
            <numerusform>Nije prihvaćeno: naziv može imati najviše %n bajtova, a ovo bi zauzelo %1 (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavigationPanel</name>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro ukida podršku za EOS i uklonit će je u sljedećem izdanju!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprije morate omogućiti WalletConnect u „Postavke/Postavke aplikacije/Preferencije”!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otvori postavke</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Pogreška certifikata</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Dosegnuto je ograničenje zahtjeva API-ja</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Mreže s problemima:</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Samo za pregled</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfelj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Primi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Moji NFT-ovi</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Dodaj novčanik</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translation>Izvoz na mobitel</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>Bez kopije</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>Kopija izrađena</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Pogreška veze</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Cijene</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Još nema odgovora</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Došlo je do pogreške pri dodavanju definicija prilagođenih tokena. Nijedna definicija nije dodana.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Sve odabrane definicije prilagođenih tokena su dodane.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Pogreška pri dodavanju definicija prilagođenih tokena.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Dodane su definicije prilagođenih tokena za </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Ostale definicije tokena nije bilo moguće dodati.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije prilagođenih tokena</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Automatski otkriveni tokeni</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Pronađene su sljedeće podržane definicije prilagođenih tokena:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Dodaj odabrano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupAlertGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>Ne prikazuj ponovno</translation>
    </message>
</context>
<context>
    <name>PopupConfirmGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>Ne prikazuj ponovno</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Odaberite ciljnu mrežu</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Stvorit će se novi novčanik %1 s istom lozinkom, PIN-om i privatnim ključem.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>Novčanik %2 (%1) s ovom adresom već postoji!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Tessaro!</source>
        <translation>Potvrdite kopiranje novčanika na svojem Tessaru!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Novčanik je uspješno kopiran.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Kopiraj novčanik %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>Na mrežu</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Trenutačna lozinka novčanika:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it copied the wallet, so whether the %1 wallet was made cannot be known. Once your Tessaro is unlocked again, your %1 wallets show whether the copy is there.</source>
        <translation>Vaš je Tessaro odspojen dok je kopirao novčanik, pa se ne može znati je li novčanik %1 izrađen. Kad Tessaro ponovno bude otključan, vaši novčanici %1 pokazat će je li kopija tamo.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it copied the wallet: the %1 wallet was made.</source>
        <translation>Vaš je Tessaro odspojen odmah nakon što je kopirao novčanik: novčanik %1 je izrađen.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it refused the copy, so no %1 wallet was made: %2</source>
        <translation>Vaš je Tessaro odspojen nakon što je odbio kopiranje, pa novčanik %1 nije izrađen: %2</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Trenutačno nemate nijedan novčanik.
Najprije stvorite novčanik.</translation>
    </message>
    <message>
        <source>Choose currency</source>
        <translation>Odaberite valutu</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Odaberite valutu</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>MREŽA</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Za nastavak najprije odaberite valutu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>DRep details</source>
        <translation>Pojedinosti o DRep-u</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>Uredi naziv novčanika</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresa: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>The exchange did not give a valid address for this purchase. Please try again later or contact the exchange support.</source>
        <translation>Mjenjačnica nije dala valjanu adresu za ovu kupnju. Pokušajte ponovno kasnije ili se obratite podršci mjenjačnice.</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Zamijeni %1 za %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Trguj</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Učitavanje podataka za trgovanje, pričekajte!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Nema dostupnih mogućnosti trgovanja!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Došlo je do pogreške pri dohvaćanju parova za razmjenu, pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Nema dostupnih ponuda za kupnju valute %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>U ovom novčaniku nemate dovoljno %1 da biste ga koristili kao izvor.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Nije dostupno u načinu samo za pregled.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Nema dostupnih parova za razmjenu za %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Pretvaranje iz:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Kupnja s:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Pretvaranje u:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Kriptovaluta za kupnju:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>MREŽA</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Dostupne mjenjačnice i tečajevi za 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Odaberite ciljnu valutu.</translation>
    </message>
    <message>
        <source>1 %1 %2 </source>
        <translation>1 %1 %2 </translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 nije dostupno, prikazuje se izračunata vrijednost)</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIKSNO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>PROMJENJIVO</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>Pročitao/la sam i razumijem &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Uvjete&amp;amp;Odredbe&lt;/a&gt; usluge %1&lt;br&gt;i razumijem da Tessaro ni na koji način nije odgovoran.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>Ovom valutom trenutačno ne možete trgovati!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Tessaro is in no way liable.</source>
        <translation>Morate prihvatiti uvjete i razumjeti da Tessaro ni na koji način nije odgovoran.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Odaberite tečaj.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Izvoz postavki</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Izvezi sve novčanike</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>Ispravi Byron stanje</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>U ulazima vrste Byron nalazi se %1 ADA – taj se iznos ne uračunava u nagrade za delegiranje. To možete ispraviti slanjem svih sredstava na Shelley adresu svojeg novčanika.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Želite li to ispraviti? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Ispravi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Izravni uvoz</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Uvoz prijenosom</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Nezaštićeni novčanik izlaže vas hakerima, ali je koristan ako još trebate obaviti nekoliko posljednjih transakcija s nesigurnim novčanikom bez upotrebe drugog softvera.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Tessaro. </source>
        <translation>Najbolji izbor za većinu korisnika. Prenesite sredstva iz postojećeg novčanika na novo generirani privatni ključ koji nikada nije napustio vaš Tessaro. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>UVEZI</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>PRENESI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Pojedinosti o NFT-u %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>kolekcija</translation>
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
        <translation>Mreža: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Novčanik: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Naziv novčanika: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Naziv kolekcije: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID kolekcije: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Nema dostupnih pojedinosti.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Nije dostupno u načinu samo za pregled</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Nema dostupnih sredstava za ovu transakciju ili novčanik još nije učitan.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Pojedinosti pruža</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Changing global PIN</source>
        <translation>Promjena globalnog PIN-a</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Tessaro.</source>
        <translation>Unesite stari i novi globalni PIN na svojem Tessaru.</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Postavljanje globalnog PIN-a/lozinke</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Tessaro.</source>
        <translation>Unesite globalni PIN na svojem Tessaru.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Stara globalna lozinka:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Nova globalna lozinka:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Globalna lozinka:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Potvrdite novu globalnu lozinku:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potvrdite lozinku:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Potvrdite globalnu lozinku:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>Globalni PIN i lozinka uspješno su promijenjeni.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Lozinke se ne podudaraju!</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new ones. If wallets are missing once it is unlocked, restore them from your backup.</source>
        <translation>Vaš je Tessaro odspojen tijekom promjene globalne lozinke i PIN-a, pa se ne može znati jesu li promijenjeni. Priključite ga i otključajte starom lozinkom i PIN-om; ako budu odbijeni, novima. Ako nakon otključavanja nedostaju novčanici, vratite ih iz sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its global password and PIN were being set, so whether they were set cannot be known. Plug it in again: if it asks to be set up, set them again; otherwise unlock it with the new password and PIN.</source>
        <translation>Vaš je Tessaro odspojen dok su se postavljali globalna lozinka i PIN, pa se ne može znati jesu li postavljeni. Ponovno ga priključite: ako traži postavljanje, postavite ih ponovno; inače ga otključajte novom lozinkom i PIN-om.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Lozinka i PIN novčanika nisu obavezni, ali ih toplo preporučujemo radi dodatne sigurnosti!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Stara lozinka novčanika:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Nova lozinka novčanika:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Potvrdite novu lozinku novčanika:</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Lozinka novčanika uspješno je promijenjena za:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Lozinke se ne podudaraju!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Tessaro.</source>
        <translation>Unesite stari i novi PIN novčanika na svojem Tessaru.</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt;</source>
        <translation>Tessaro ukida podršku za EOS i uklonit će je u sljedećem izdanju. Prenesite svoje privatne ključeve u drugi novčanik. &lt;br&gt;&lt;br&gt;Više pojedinosti dostupno je &lt;a href=&quot;%1&quot;&gt;ovdje&lt;/a&gt;</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ova funkcija nije dostupna u načinu samo za pregled!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Lozinka novčanika</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;
Wallet address: %1&lt;br&gt;
Wallet name: %2</source>
        <translation>Unesite lozinku da biste provjerili jesu li lozinka i PIN novčanika ispravni.&lt;br&gt;
Adresa novčanika: %1&lt;br&gt;
Naziv novčanika: %2</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Provjeri novčanik</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem Tessaru da biste provjerili lozinku i PIN novčanika.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Uvezi privatni ključ %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Stvori novi novčanik</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Stvori novi novčanik %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Lozinka i PIN novčanika nisu obavezni, ali ih toplo preporučujemo radi dodatne sigurnosti!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Privatni ključ:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Opis novčanika:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>npr. &apos;Moj omiljeni novčanik&apos;</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Lozinka novčanika:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Ponovite lozinku novčanika:</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Unesite valjani privatni ključ</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Napredne mogućnosti</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprije morate omogućiti napredni način u „Postavke/Postavke aplikacije/Preferencije”!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otvori postavke</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Uvezi novčanik</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Stvori</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Najprije odaberite valutu.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Lozinke se ne podudaraju!</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Na uređaju unesite PIN novčanika koji će se koristiti za ovaj novi novčanik.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>I PIN i lozinka novčanika su ispravni.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Novčanik je stvoren!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Čuvajte lozinku i PIN novčanika na sigurnom i zapamtite ih! Ako ih izgubite, trajno gubite pristup svojoj imovini!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Savjetujemo vam da prije nastavka provjerite lozinku/PIN novčanika.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Završi</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your wallet list shows whether the wallet was created.</source>
        <translation>Vaš je Tessaro odspojen prije nego što je potvrdio novi novčanik. Kad ga ponovno otključate, popis novčanika pokazat će je li novčanik stvoren.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>OVO JE TESSARO BOUNTY NOVČANIK. NE ŠALJITE SREDSTVA NA OVU ADRESU: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Odaberite adresu vrste Shelley ako planirate staking za %1!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Obavezno primite sredstva na &lt;br&gt;mreži %1!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Izvorno su podržani samo NFT-ovi mreže %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>Nije moguće pisati u datoteku: </translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Molim pošaljite mi</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>Na moju adresu</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Obavezno pošaljite sredstva na mrežu %1!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>This wallet was not found on the device.</source>
        <translation>Ovaj novčanik nije pronađen na uređaju.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem Tessaru da biste provjerili lozinku i PIN novčanika.</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Lozinka novčanika</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Provjeri novčanik</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Unesite lozinku da biste provjerili jesu li lozinka i PIN novčanika ispravni.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Primi</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Naziv novčanika: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Adresa novčanika:</translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ ADRESU</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Pokušavate kopirati adresu Tessaro bounty novčanika. NE šaljite sredstva na ovu adresu!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Tessaro</source>
        <translation>Kliknite ovdje da biste provjerili adrese na svojem Tessaru</translation>
    </message>
    <message>
        <source>Confirm addresses on your Tessaro</source>
        <translation>Potvrdite adrese na svojem Tessaru</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Vrsta adrese:</translation>
    </message>
    <message>
        <source>No QR code can be made of this address.</source>
        <translation>Za ovu adresu nije moguće izraditi QR kôd.</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Kao dobru praksu preporučujemo da provjerite novčanik prije primanja sredstava.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Nije dostupno u načinu samo za pregled</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>OVO JE TESSARO BOUNTY NOVČANIK. NE ŠALJITE SREDSTVA NA OVU ADRESU!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>I PIN i lozinka novčanika su ispravni.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Odaberite odredište</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Slikovne datoteke (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Spremi sliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 na mreži %2</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it was to show the addresses, so they were not verified. Before you share an address, verify it on your Tessaro once it is connected and unlocked.</source>
        <translation>Vaš je Tessaro odspojen prije nego što je prikazao adrese, pa one nisu provjerene. Prije nego što podijelite adresu, provjerite je na Tessaru kad bude spojen i otključan.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it showed the addresses and you confirmed them there.</source>
        <translation>Vaš je Tessaro odspojen odmah nakon što je prikazao adrese i nakon što ste ih na njemu potvrdili.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it answered that the addresses were not shown, so they were not verified: %1</source>
        <translation>Vaš je Tessaro odspojen nakon što je odgovorio da adrese nisu prikazane, pa one nisu provjerene: %1</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the addresses, so they were not verified: %1</source>
        <translation>Vaš Tessaro nije prikazao adrese, pa one nisu provjerene: %1</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>Restore your TESSARO</source>
        <translation>Vratite svoj TESSARO</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>DIJELOVI KOJI NEDOSTAJU:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>USPJEŠNO UVEZENO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Skenirajte ili uvezite barem jednu sliku da biste vidjeli dijelove koji nedostaju.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Skenirali ste sve dijelove sigurnosne kopije. Sada možete kliknuti Vrati!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Morat ćete skenirati sve dijelove. Ovaj još nedostaje.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Uvezi sliku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Odaberite datoteku koja sadrži QR kodove</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Slikovne datoteke (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Priključite web-kameru na računalo. Imajte na umu da ćete nakon priključivanja web-kamere možda morati ponovno pokrenuti aplikaciju Tessaro.</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Neimenovana sigurnosna kopija)</translation>
    </message>
    <message>
        <source>Restore your Tessaro</source>
        <translation>Vratite svoj Tessaro</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Na MicroSD kartici nisu pronađene sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Učitavanje sigurnosnih kopija...</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Nedostaje SD kartica</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>SD kartica nije otkrivena.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Čitanje MicroSD kartice nije uspjelo!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Čitanje MicroSD kartice nije uspjelo; kartica je možda oštećena ili nepravilno umetnuta.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Najprije odaberite sigurnosnu kopiju!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup your Tessaro</source>
        <translation>Sigurnosna kopija vašeg Tessara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Gdje želite spremiti generirane QR kodove?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Upozorenje: postojeće datoteke bit će prebrisane!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Naziv sigurnosne kopije</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Odaberite naziv za svoju sigurnosnu kopiju</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ovaj je iznos previsok za ovaj par za razmjenu.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Došlo je do pogreške pri dohvaćanju tečajeva, pokušajte ponovno kasnije. Ako se to ponovi, pošaljite izvješće o pogrešci s navedenom sljedećom pogreškom: %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Pošalji %1</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ova funkcija nije dostupna u načinu samo za pregled!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Nije moguće dohvatiti nepotrošene izlaze s poslužitelja. Jeste li povezani s internetom?</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIKSNO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>PROMJENJIVO</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID tokena: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID tokena: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Poolu naziva: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Poolu s ID-om:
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
        <translation>Povratna adresa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Najmanji iznos: %1 %2</translation>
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
        <translation>Odredišna adresa ne podržava ovu značajku.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>npr. &apos;Moja transakcija br. 512&apos;</translation>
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
        <translation>Ograničenje gasa</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>UPOZORENJE: dohvaćanje mrežne naknade nije uspjelo, naknadu za transakciju morat ćete odrediti ručno.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Cijena gasa</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Napojnica za transakciju</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Naknada za transakciju</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Povrat</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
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
        <translation>Učitavanje trenutačnog tečaja...</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Napredne mogućnosti</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Ručni način</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Promijeni iznos</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Koristi nagrade</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Podigni</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Uključi nagrade za staking u transakciju.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Morate sudjelovati u on-chain upravljanju.</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Postavi TTL na</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuta</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Koristi drugu povratnu adresu</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Uključite napredni način da biste koristili ovu značajku.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprije morate omogućiti napredni način u „Postavke/Postavke aplikacije/Preferencije”!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otvori postavke</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Provjera transakcije...</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>To nije valjana adresa za %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Ovdje upotrijebite valjanu adresu za %1!</translation>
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
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Vaš je zapisnik uspješno poslan.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Nepoznata pogreška. Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Oštećena datoteka zapisnika.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Pogreška pri slanju datoteke zapisnika.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Pogreška pri slanju zapisnika. Datoteka je prevelika. Koristite vanjsku uslugu za smještaj datoteka.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Ako nemate broj prijave, najprije se obratite podršci.</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Pošalji datoteku zapisnika</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Tessaro support. Only do this if requested by the support team!</source>
        <translation>Ovaj obrazac šalje vaše zapisnike za otklanjanje pogrešaka podršci za Tessaro. Učinite to samo ako to zatraži tim podrške!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Broj prijave:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Ovdje unesite broj prijave</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Opis (nije obavezno):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Ovdje unesite opis problema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Broj prijave nije pronađen.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Kliknite ovdje da biste otvorili svoju prijavu</translation>
    </message>
    <message>
        <source>The ticket could not be checked, so no log was sent. Please try again later.</source>
        <translation>Prijava nije mogla biti provjerena, pa zapisnik nije poslan. Pokušajte ponovno kasnije.</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Pošalji NFT</translation>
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
        <translation>Odjavi</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registriraj</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Podigni</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Potpiši</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>JESTE LI POTPUNO SIGURNI DA ŽELITE NASTAVITI?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Potpisujete binarne podatke! Kliknite ovdje da biste kopirali podatke u međuspremnik.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Kliknite ovdje da biste kopirali podatke u međuspremnik!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Potpisujete sljedeće podatke:</translation>
    </message>
    <message>
        <source>The message held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>Poruka je sadržavala znakove koji skrivaju ili preslaguju tekst; prikazani su kao [U+...].</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Unesite lozinku novčanika za&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Requested by %1</source>
        <translation>Zahtjev šalje %1</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Potpiši transakciju</translation>
    </message>
    <message>
        <source>The site receives the signed transaction and broadcasts it itself, whenever it chooses. Nothing is broadcast from Tessaro.</source>
        <translation>Stranica prima potpisanu transakciju i sama je emitira, kad god želi. Tessaro ništa ne emitira.</translation>
    </message>
    <message>
        <source>The message is empty: the site asks for a signature over no data.</source>
        <translation>Poruka je prazna: stranica traži potpis bez ikakvih podataka.</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Unknown exchange</source>
        <translation>Nepoznata mjenjačnica</translation>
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
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Tessaro.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Potvrdite ili odbijte transakciju na svojem Tessaru.&lt;br&gt; Ovdje su podaci transakcije za referencu:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Transakciju razmjene potvrdio je</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresa ugovora</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Adresa tokena</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>Chain ID</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Početni iznos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Generiraj račun tokena za</translation>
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
        <translation>Uvijek se suzdrži od glasanja</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Uvijek glas nepovjerenja</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Prenesi na</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Odobri prijenos na</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Primatelj</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Registriraj adresu</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Odjavi adresu</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delegiraj poolu</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Podigni nagrade</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Završni iznos</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> Pribl.</translation>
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
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID tokena</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Uključeno u transakciju:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Naknada za prosljeđivanje</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Sadrži nepoznate podatke treće strane!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Ograničenje gasa</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Cijena gasa</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Naknada</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Napojnica</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Naknada za stvaranje računa</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Polog</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>KYC status</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Možda ćete morati dostaviti dodatne podatke za %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Najveća naknada</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Ponuda vrijedi do</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Terms and Conditions&lt;/a&gt; &lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>Pročitao/la sam i razumijem &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Uvjete i odredbe&lt;/a&gt; usluge %1 &lt;br&gt;i razumijem da Tessaro ni na koji način nije odgovoran.</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>The time an exchange offer has left, minutes:seconds.</extracomment>
        <translation>još %1:%2</translation>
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
        <translation>ODBIJAM</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>PRIHVAĆAM</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>This is not valid hex data!</source>
        <translation>Ovo nisu valjani heksadecimalni podaci!</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Potpiši poruku</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Odaberite vrstu za %1:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adresa</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>potpis</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Heksadecimalni podaci</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Unesite poruku za potpisivanje:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Potpiši</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Potpis poruke</translation>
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
        <translation>Kopiraj potpis</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Potpis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fiksna naknada</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>UMIROVLJEN</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>U UMIROVLJENJU</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Ovaj je novčanik trenutačno zauzet delegiranjem! Pokušajte ponovno kasnije!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Ovaj je novčanik već delegiran odabranom poolu!</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Pojedinosti o stake poolu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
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
        <translation>Prikaži ID stake poola</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Prikaži hash stake poola</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Kliknite ovdje da biste kopirali vrijednost u međuspremnik</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Fiksni trošak</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marža</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasićenost</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Aktivni ulog</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Ulog koji pool trenutačno koristi. Stanje je snimljeno u prethodnoj epohi.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Pledge</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Datum umirovljenja</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Delegirani novčanik</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID novčanika</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Nagrade za staking</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Sljedeće delegiranje</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID sljedećeg delegiranog poola</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Ovaj je novčanik već delegiran ovom poolu!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Primljeno od</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>STVARANJE RAČUNA</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>ZAMIJENJENO U</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>ZAMIJENJENO IZ</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRACIJA</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ODJAVA</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRANJE</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGIRANJE DREP-U</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRIJENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>ODLAZNI PRIJENOS</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT poslan na</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT primljen od</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>Ova će radnja označiti transakciju kao spam i sakriti je s popisa transakcija! Jeste li sigurni?</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Pojedinosti o transakciji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Označi da nije spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Označi kao spam</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Dostupno je ažuriranje</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Downloading update...</source>
        <translation>Preuzimanje ažuriranja...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Priprema ažuriranja...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>Aplikacija je spremna za ažuriranje. Kliknite Potvrdi da biste zatvorili aplikaciju.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Ažuriranje je u tijeku</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>POTREBNA JE RADNJA NA UREĐAJU</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Unesite PIN da biste potpisali podatke.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ova funkcija nije dostupna u načinu samo za pregled!</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Novčanik: %1</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>WalletConnect URL: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Ovdje unesite WalletConnect URL</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Odaberite novčanike koji će se koristiti s WalletConnectom:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Valuta: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBAVEZNO</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>NEOBAVEZNO</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini vezu</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Prije nastavka skenirajte ili zalijepite WalletConnect URL.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Disconnect first!</source>
        <translation>Najprije prekinite vezu!</translation>
    </message>
    <message>
        <source>Not served by this wallet, left out: %1</source>
        <translation>Ovaj novčanik ih ne podržava, izostavljeno: %1</translation>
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
        <translation>Aplikacija Tessaro pruža se „kakva jest”. U najvećoj mjeri dopuštenoj zakonom ni WalletConnect ni Tessaro ne daju nikakvo jamstvo, izričito ili prešutno, uključujući svako prešutno jamstvo utrživosti, prikladnosti za određenu svrhu ili nepovrede prava.&lt;br&gt;&lt;br&gt;Ni WalletConnect ni Tessaro ni njihovi dobavljači nisu odgovorni za posljedičnu štetu koju vi ili bilo koja treća strana pretrpite zbog upotrebe ili nemogućnosti upotrebe aplikacije i usluge, čak i ako su upozoreni na mogućnost takve štete.&lt;br&gt;&lt;br&gt;U ovoj obavijesti posljedična šteta znači svaku neizravnu štetu, svaki stvarni ili očekivani gubitak dobiti, koristi, prihoda, poslovanja, ugleda tvrtke, prilika, ušteda, reputacije ili upotrebe te svaki gubitak ili oštećenje podataka, bez obzira na pravnu osnovu.&lt;br&gt;&lt;br&gt;Neke jurisdikcije ne dopuštaju takva isključenja ili ograničenja pa se ona na vas možda ne primjenjuju.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>Razumijem!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogući</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Prije omogućavanja ove značajke morate razumjeti rizike odgovornosti.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Iznos u odabranom novčaniku je premalen!
Odaberite drugi novčanik ili najprije pošaljite sredstva u ovaj novčanik.</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Nema dostupnih ponuda za kupnju valute %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>U ovom novčaniku nemate dovoljno %1 da biste ga koristili kao izvor.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Trenutačno nemate novčanik za pohranu valute %1. 
Kliknite &apos;%2&apos; da biste stvorili novi novčanik.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Odaberite novčanik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>OTHER</source>
        <translation>OSTALO</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Samo favoriti</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Popis</translation>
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
        <translation>Poredaj po</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mreža</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promjena</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Grupiraj po mreži</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Valuta </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Mreža </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Promjena </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Vrijednost </translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Upišite ovdje za pretraživanje valuta...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Moj portfelj</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>VAŠA UKUPNA VRIJEDNOST</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Dodaj novčanik</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro ukida podršku za EOS i uklonit će je u sljedećem izdanju!</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>network</source>
        <translation>mreža</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sigurno prema zadanim postavkama</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>ne rudarim bitcoine</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>postavljam mjenjačnice</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>unaprijed učitavam 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>all your crypto are belong to us</translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation>vaš čuvarski quorle</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>nikad vam neću predati ključeve</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>ne promatramo vas</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>ne sadrži živu</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>pripremite se</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>meni je do tehnologije</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>pripremite svoj Lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brm brm</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>pripremam sredstva za ono što slijedi</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>preuzimam cijeli blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>molim, hodlajte</translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation>ja sam, Tessaro!</translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation>sadrži Quennic</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>snagom blockchaina!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>smišljam lukav plan...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Tessaro&apos;</source>
        <translation>izgovara se &apos;Tessaro&apos;</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>oslobodite svoje kripto</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>pokušavam SCE na AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>grand central station</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>stvaram 2000 novčanika...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>umetnite disketu br. 5 za nastavak</translation>
    </message>
    <message>
        <source>ozzo fennik</source>
        <translation>ozzo fennik</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>pričekajte, premotavam vrpcu</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Pogreška!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Možete pokrenuti samo jednu instancu aplikacije!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>POGREŠKA!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Pogreška %1 pri inicijalizaciji biblioteke</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Stranica %1/%2</translation>
    </message>
</context>
<context>
    <name>ReceiveNames</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ ADRESU</translation>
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
        <translation>Na ovu adresu:</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Vrsta adrese:</translation>
    </message>
</context>
<context>
    <name>RestoreSequence</name>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Jeste li sigurni da želite vratiti uređaj?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR TESSARO!</source>
        <translation>OVO ĆE IZBRISATI SVE PODATKE NA VAŠEM TESSARU!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm restoration on your Tessaro.</source>
        <translation>Potvrdite vraćanje na svojem Tessaru.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>VRAĆANJE USPJELO</translation>
    </message>
    <message>
        <source>Your Tessaro was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Vaš je Tessaro uspješno vraćen iz sigurnosne kopije.&lt;br&gt;&lt;br&gt;Obavezno &lt;b&gt;koristite lozinke i PIN-ove kakvi su bili u trenutku izrade sigurnosne kopije&lt;/b&gt; korištene za ovo vraćanje.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are missing.</source>
        <translation>Vaš je Tessaro odspojen tijekom vraćanja, pa se ne može znati koliko je sigurnosne kopije vraćeno. Spojite i otključajte Tessaro, provjerite popis novčanika i ponovite vraćanje ako novčanici nedostaju.</translation>
    </message>
</context>
<context>
    <name>SendAddressField</name>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>Adresa sadrži razmake!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Kliknite ovdje da biste uklonili razmake!</translation>
    </message>
</context>
<context>
    <name>SendTargetWallet</name>
    <message>
        <source>Target wallet</source>
        <translation>Ciljni novčanik</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj novčanik</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencije</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Prikaži/sakrij valute</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Ažuriraj softver</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Poništi sva upozorenja</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Dodaj/izmijeni prilagođene mreže</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Dodaj/izmijeni prilagođene tokene</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Preimenuj uređaj</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Ažuriraj firmver</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Promijeni globalnu lozinku/PIN</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Vrati uređaj</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formatiraj SD karticu</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Sigurnosna kopija uređaja</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licencije</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Stanite</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za pregled</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Izvoz postavki</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Uvoz postavki</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Ukloni sigurnosne kopije</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Jeste li sigurni da želite poništiti sve prozore za potvrdu „Ne prikazuj ponovno”?</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nije podržano</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>Promjena globalnog PIN-a osjetljiva je operacija koja zahtijeva kompatibilnost firmvera i softvera. Ažurirajte firmver.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>Promjena globalnog PIN-a osjetljiva je operacija!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>AKO ZABORAVITE GLOBALNI PIN ILI ODSPOJITE UREĐAJ TIJEKOM ŠIFRIRANJA, SVI ĆE VAŠI NOVČANICI BITI TRAJNO IZGUBLJENI!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> PRIJE NASTAVKA POTVRDITE DA STE IZRADILI SIGURNOSNU KOPIJU!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Promijeni globalnu lozinku/PIN</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Promijeni naziv uređaja</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Naziv uređaja</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Tessaro</source>
        <translation>Potvrdite novi naziv uređaja na svojem Tessaru</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Uređaj radi</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Čitanje SD kartice...</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %n backups, are you sure you want to format (erase) it?</source>
        <translation>
            <numerusform>UPOZORENJE: ova SD kartica sadrži %n sigurnosnu kopiju. Jeste li sigurni da je želite formatirati (izbrisati)?</numerusform>
            <numerusform>UPOZORENJE: ova SD kartica sadrži %n sigurnosne kopije. Jeste li sigurni da je želite formatirati (izbrisati)?</numerusform>
            <numerusform>UPOZORENJE: ova SD kartica sadrži %n sigurnosnih kopija. Jeste li sigurni da je želite formatirati (izbrisati)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Jeste li sigurni da želite formatirati (izbrisati) ovu SD karticu?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Tessaro.</source>
        <translation>Potvrdite formatiranje na svojem Tessaru.</translation>
    </message>
    <message>
        <source>There are no backup pages to make.</source>
        <translation>Nema stranica sigurnosne kopije za izradu.</translation>
    </message>
    <message>
        <source>A backup page could not be drawn. Please start the backup again.</source>
        <translation>Stranicu sigurnosne kopije nije bilo moguće iscrtati. Ponovno pokrenite izradu sigurnosne kopije.</translation>
    </message>
    <message>
        <source>A backup page could not be captured. Please start the backup again.</source>
        <translation>Stranicu sigurnosne kopije nije bilo moguće snimiti. Ponovno pokrenite izradu sigurnosne kopije.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Naziv uređaja uspješno je promijenjen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>SD kartica nije otkrivena</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Došlo je do neodređene pogreške pri dohvaćanju sigurnosnih kopija, obratite se podršci i navedite ove podatke: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>SD kartica uspješno je formatirana, sada je možete koristiti za sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Odaberite datoteku</translation>
    </message>
    <message>
        <source>Tessaro firmware (*.bin)</source>
        <translation>Tessaro firmver (*.bin)</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Ažuriranje je u tijeku</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Daljnje upute potražite na uređaju.</translation>
    </message>
    <message>
        <source>Tessaro settings</source>
        <translation>Postavke Tessara</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Verzija aplikacije</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Firmver uređaja</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Postavke aplikacije</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Prikaži/sakrij valute</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Ažuriraj softver</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Poništi sva upozorenja</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>Prilagođene mreže</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>Prilagođeni tokeni</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Postavke uređaja</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Preimenuj uređaj</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Ažuriraj firmver</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Globalni PIN/lozinka</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Sigurnosna kopija i vraćanje</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Sigurnosna kopija uređaja</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Vrati uređaj</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Izbriši sigurnosne kopije</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formatiraj SD karticu</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencije</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>OSS licencije</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Mrežna pomoć</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Odaberite jednu od &lt;b&gt;postavki&lt;/b&gt; s lijeve strane.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows the old one.</source>
        <translation>Vaš je Tessaro odspojen dok mu se mijenjao naziv, pa se ne može znati je li preuzeo novi naziv. Kad bude spojen i otključan, popis uređaja pokazat će njegov naziv; preimenujte ga ponovno ako pokazuje stari.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot be known. Connect and unlock your Tessaro, then format the card again before you back up to it.</source>
        <translation>Vaš je Tessaro odspojen dok je formatirao SD karticu, pa se ne može znati je li kartica formatirana. Spojite i otključajte Tessaro, zatim ponovno formatirajte karticu prije izrade sigurnosne kopije na njoj.</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>POŠALJI</translation>
    </message>
</context>
<context>
    <name>TSAmountValidator</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ili %2</translation>
    </message>
    <message>
        <source>Not an amount. Write it as %1.</source>
        <translation>To nije iznos. Napišite ga kao %1.</translation>
    </message>
    <message>
        <source>This amount can be read two ways. Write it as %1.</source>
        <translation>Ovaj se iznos može pročitati na dva načina. Napišite ga kao %1.</translation>
    </message>
    <message>
        <source>Write the amount as %1.</source>
        <translation>Napišite iznos kao %1.</translation>
    </message>
    <message>
        <source>Whole numbers only.</source>
        <translation>Samo cijeli brojevi.</translation>
    </message>
    <message numerus="yes">
        <source>At most %n decimal places.</source>
        <translation>
            <numerusform>Najviše %n decimalno mjesto.</numerusform>
            <numerusform>Najviše %n decimalna mjesta.</numerusform>
            <numerusform>Najviše %n decimalnih mjesta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a digit before the decimal separator.</source>
        <translation>Napišite znamenku ispred decimalnog razdjelnika.</translation>
    </message>
    <message numerus="yes">
        <source>Too long: at most %n characters.</source>
        <translation>
            <numerusform>Predugo: najviše %n znak.</numerusform>
            <numerusform>Predugo: najviše %n znaka.</numerusform>
            <numerusform>Predugo: najviše %n znakova.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSApplication</name>
    <message>
        <source>Keeping your crypto fresh and your quorle in sync</source>
        <translation>Vaše kripto ostaju svježe, a vaš quorle usklađen</translation>
    </message>
</context>
<context>
    <name>TSBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>POTREBNA JE RADNJA NA UREĐAJU</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Slijedite upute na uređaju da biste nastavili izradu sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Naziv sigurnosne kopije</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Odaberite naziv za svoju sigurnosnu kopiju</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Izrada sigurnosne kopije nije uspjela</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Izrada sigurnosne kopije nije uspjela zbog pogreške: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sigurnosna kopija je uspješno izrađena</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Tessaro and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Sigurnosna kopija uspješno je izrađena. Izvadite MicroSD karticu iz Tessara i pohranite je na sigurno mjesto. Upamtite da je šifriranje MicroSD kartice jako samo koliko i vaša kombinacija lozinke i PIN-a!</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>IZRADA SIGURNOSNE KOPIJE</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Pričekajte... </translation>
    </message>
    <message>
        <source>These backup pages could not be saved: %1</source>
        <translation>Ove stranice sigurnosne kopije nije bilo moguće spremiti: %1</translation>
    </message>
    <message>
        <source>Backup not printed</source>
        <translation>Sigurnosna kopija nije ispisana</translation>
    </message>
    <message>
        <source>The backup pages were not printed, so this backup is not on paper. Start the backup again to print it.</source>
        <translation>Stranice sigurnosne kopije nisu ispisane, pa ova sigurnosna kopija ne postoji na papiru. Ponovno pokrenite izradu sigurnosne kopije da biste je ispisali.</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Sigurnosna kopija uspješno je izrađena.</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Ažurirati uređaj samo za pregled?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Otkriven je uređaj samo za pregled. Želite li ga ažurirati prema trenutačnoj sigurnosnoj kopiji?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Unesite novu lozinku za način samo za pregled. Ta će se lozinka koristiti za otključavanje uređaja u načinu samo za pregled.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Tessaro has an SD card inserted.</source>
        <translation>Sprema ŠIFRIRANE podatke vaših novčanika na &lt;b&gt;SD karticu&lt;/b&gt;. Prije izrade sigurnosne kopije provjerite je li u Tessaro umetnuta SD kartica.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Ovo &lt;b&gt;HOĆE&lt;/b&gt; označiti vaše novčanike kao sigurnosno kopirane.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Sprema ŠIFRIRANE podatke vaših novčanika u niz &lt;b&gt;QR kodova&lt;/b&gt;. Nakon ispisa mogu se pohraniti na sigurno mjesto.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Ovo &lt;b&gt;NEĆE&lt;/b&gt; označiti vaše novčanike kao sigurnosno kopirane. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Saznajte više</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Odaberite mapu</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the backup. The backup was not completed; back up again once your Tessaro is connected and unlocked.</source>
        <translation>Vaš je Tessaro odspojen tijekom izrade sigurnosne kopije. Sigurnosna kopija nije dovršena; izradite je ponovno kad Tessaro bude spojen i otključan.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after the backup: the backup was written to the MicroSD card. Please remove the card from the Tessaro and store it someplace safe.</source>
        <translation>Vaš je Tessaro odspojen odmah nakon sigurnosne kopije: kopija je zapisana na MicroSD karticu. Izvadite karticu iz Tessara i pohranite je na sigurno mjesto.</translation>
    </message>
</context>
<context>
    <name>TSComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Upišite ovdje za pretraživanje</translation>
    </message>
</context>
<context>
    <name>TSCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>Nepoznat ID: 0x</translation>
    </message>
</context>
<context>
    <name>TSCustomNetworksSettings</name>
    <message>
        <source>(modified)</source>
        <translation>(izmijenjeno)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(unaprijed definirano)</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>Uređivanje: %1</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Dodavanje nove prilagođene mreže</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>Chain ID ne smije biti prazan!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>Chain ID je prevelik!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Naziv mreže ne smije biti prazan!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>RPC URL ne smije biti prazan!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Simbol ne smije biti prazan!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Broj decimalnih mjesta ne smije biti prazan!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Broj decimalnih mjesta ne smije biti veći od 77!</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Došlo je do pogreške, obratite se podršci i navedite ove podatke: 0x%1</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Mreža s ovim Chain ID-om već postoji!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>RPC URL nije valjan!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>Chain ID nije valjan! RPC je vratio ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>API ključ nije valjan!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Upozorenje: URL preglednika blokova nije valjan! Bit će dostupni samo osnovni podaci o novčaniku.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Mreža je uspješno dodana.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Mreža je uspješno ažurirana.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Ukloni mrežu %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Jeste li sigurni da želite ukloniti ovu mrežu? Time će se ukloniti i sve definicije prilagođenih tokena na ovoj mreži.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Mreža je uspješno uklonjena.</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Postavke mreže uspješno su vraćene na zadano.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Odaberite mrežu</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Dodaj novu prilagođenu mrežu</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>Chain ID (obavezno):</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Ovdje unesite Chain ID, samo brojevi, bez razmaka!</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Vrijednost nije moguće promijeniti na unaprijed definiranoj mreži</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Naziv mreže (obavezno):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Ovdje unesite naziv mreže</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>RPC URL (obavezno):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Ostavite prazno za zadani RPC URL</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Ovdje unesite RPC URL</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Simbol (obavezno):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Ovdje unesite simbol</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimalna mjesta:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Ovdje unesite broj decimalnih mjesta</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL preglednika blokova (neobavezno):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Ostavite prazno za zadani URL preglednika blokova</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Ovdje unesite URL preglednika blokova</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>API ključ (neobavezno):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Ovdje unesite %1API ključ ako ga imate</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Ažuriraj mrežu</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Spremi mrežu</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Vrati na zadano</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>RPC host cannot be found!</source>
        <translation>RPC poslužitelj nije pronađen!</translation>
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
        <translation>Adresa ugovora</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Adresa tokena</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>%2 (%1): neispravna vrijednost.</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Nisu otkriveni novčanici</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Dodavanje novog tokena</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Uređivanje: %1</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije prilagođenih tokena</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Ova vrsta tokena nije podržana.</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Ne postoje novčanici ove vrste.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Kliknite ovdje</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Token je zastario!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Čini se da je ovaj token zastario i više se ne koristi ili je prešao na vlastiti blockchain!</translation>
    </message>
    <message>
        <source>for more information.</source>
        <translation>za više informacija.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Želite li svejedno nastaviti?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Unesite broj decimalnih mjesta</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Neispravan broj decimalnih mjesta</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Unesite puni naziv</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Unesite kratki naziv</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Prilagođeni token uspješno je stvoren.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Prilagođeni token uspješno je spremljen.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Ukloni %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Jeste li sigurni da želite ukloniti ovaj token? To neće utjecati na stanje tokena i uvijek ga kasnije možete ponovno dodati.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Token je uspješno uklonjen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Automatsko otkrivanje</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Traženje novih definicija tokena... pričekajte!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Nisu pronađene nove definicije prilagođenih tokena.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Odaberite mrežu</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Odabrana mreža</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Odaberite vrstu tokena</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Odabrana vrsta tokena</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Odaberite token</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Odabrani token</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Dodaj novi prilagođeni token %1</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Ovdje unesite %1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Traženje podataka o simbolu...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Traženje podataka o ugovoru...</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Neka polja nije bilo moguće automatski dohvatiti, unesite te podatke ručno.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Podatke o ugovoru nije bilo moguće dohvatiti, unesite podatke ručno.</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Sljedeći podaci automatski su dohvaćeni s blockchaina:</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Nepodržana vrsta tokena.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimalna mjesta:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Puni naziv:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Kratki naziv / ticker:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>internal error TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Već postoji!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Token s ovom adresom ugovora već postoji pod nazivom &apos;%1&apos;.

 Želite li umjesto toga omogućiti njega?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Token %1 je omogućen</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Token s ovom adresom ugovora već postoji!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Token %1 nije omogućen</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Token s tim nazivom već postoji.</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Došlo je do nepoznate pogreške, obratite se podršci i navedite ove podatke: 0x%1</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Najprije odaberite mrežu</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Automatsko otkrivanje nije dostupno na mreži %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Spremi token</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
</context>
<context>
    <name>TSDataView</name>
    <message>
        <source>network</source>
        <translation>mreža</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Naziv kolekcije: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID kolekcije: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this TSListView or it doesn&apos;t exists!</source>
        <translation>Niste odabrali vrstu delegata za ovaj TSListView ili ona ne postoji!</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>ovaj članak</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Nadređena vrsta novčanika %1 ovog novčanika nema dovoljno sredstava za slanje ovog tokena. Pošaljite malo %2 u novčanik:</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Nadređena vrsta novčanika %1 ovog novčanika nema dovoljno sredstava za slanje ovog tokena. Pošaljite malo %1 u novčanik:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Za više informacija pogledajte </translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Za više informacija pogledajte %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nema dostupnih stake poolova! Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Potvrdite novi naziv novčanika na svojem Tessaru</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Kolekcija: %1</translation>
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
        <translation>Odaberite koje postavke želite izvesti:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencije</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Prilagođeni tokeni</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Prilagođene mreže</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrivene valute</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Uređaj samo za pregled</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Spremi u datoteku</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Odaberite barem jednu vrstu postavki za izvoz</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Generiraj QR kodove</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Pogreška pri stvaranju podataka za izvoz. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Odaberite datoteku</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Datoteka postavki je spremljena.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>Spremanje datoteke postavki nije uspjelo.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the export. No settings file was saved.</source>
        <translation>Vaš je Tessaro odspojen tijekom izvoza. Nijedna datoteka postavki nije spremljena.</translation>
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
        <translation>Američki dolar</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Japanski jen</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Kineski juan</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Ruski rubalj</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Švicarski franak</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Australski dolar</translation>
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
        <translation>Južnoafrički rand</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Meksički pezo</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Singapurski dolar</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Turska lira</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Brazilski real</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Britanska funta</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Novozelandski dolar</translation>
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
        <translation>Vaše su postavke uspješno uvezene!</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Vraća izvezene postavke iz datoteke.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Vraća postavke iz niza ispisanih QR kodova. Trebat će vam kamera ili fotografije stranica.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Mogu se uvesti sljedeće postavke:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencije</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Prilagođeni tokeni</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Prilagođene mreže</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrivene valute</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Uređaj samo za pregled</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Datoteka za uvoz ne sadrži podatke ove vrste postavki</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Priključite web-kameru na računalo. Imajte na umu da ćete nakon priključivanja web-kamere možda morati ponovno pokrenuti aplikaciju Tessaro.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>UVEZENO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Skenirajte ili uvezite barem jednu sliku da biste vidjeli dijelove koji nedostaju.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Morat ćete skenirati sve dijelove. Ovaj još nedostaje.</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Uvoz podataka... pričekajte!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Nisu otkriveni prikladni podaci</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Odaberite barem jednu vrstu postavki za uvoz</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Unesite novu lozinku za uređaj samo za pregled. Ta će se lozinka koristiti za otključavanje uređaja samo za pregled.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Pogreška pri uvozu podataka postavki. (Datoteka %1)</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Učitaj iz slike</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Odaberite datoteku</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Odaberite datoteku koja sadrži QR kodove</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Slikovne datoteke (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. Nothing was imported.</source>
        <translation>Vaš je Tessaro odspojen tijekom uvoza. Ništa nije uvezeno.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. The import finished all the same: your settings were imported.</source>
        <translation>Vaš je Tessaro odspojen tijekom uvoza. Uvoz je ipak dovršen: vaše su postavke uvezene.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected once the import had finished: your settings were imported.</source>
        <translation>Vaš je Tessaro odspojen nakon što je uvoz završio: vaše su postavke uvezene.</translation>
    </message>
    <message>
        <source>The view-only device was created; the lock screen lists it.</source>
        <translation>Uređaj samo za pregled je izrađen; zaslon zaključavanja ga prikazuje.</translation>
    </message>
    <message>
        <source>No view-only device was created.</source>
        <translation>Nije izrađen nijedan uređaj samo za pregled.</translation>
    </message>
    <message>
        <source>Whether the view-only device was created cannot be known: if the lock screen does not list it, import the file again once your Tessaro is connected and unlocked.</source>
        <translation>Ne može se znati je li uređaj samo za pregled izrađen: ako ga zaslon zaključavanja ne prikazuje, ponovno uvezite datoteku kad Tessaro bude spojen i otključan.</translation>
    </message>
</context>
<context>
    <name>TSLib</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> – dosegnuto je ograničenje zahtjeva!</translation>
    </message>
    <message>
        <source>the service</source>
        <translation>usluga</translation>
    </message>
    <message>
        <source>, but it is too large to show</source>
        <translation>, ali je prevelik za prikaz</translation>
    </message>
    <message>
        <source>, but some records could not be read</source>
        <translation>, ali neke zapise nije bilo moguće pročitati</translation>
    </message>
</context>
<context>
    <name>TSLicences</name>
    <message>
        <source>OSS licenses</source>
        <translation>OSS licencije</translation>
    </message>
</context>
<context>
    <name>TSNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Odaberite mapu za spremanje datoteka</translation>
    </message>
</context>
<context>
    <name>TSPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Više informacija</translation>
    </message>
</context>
<context>
    <name>TSPreferences</name>
    <message>
        <source>Select theme</source>
        <translation>Odaberite temu</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Fiat valuta za usporedbu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Preveo AI</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Koristi biometriju</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Ne koristi</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Uvijek koristi</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Koristi za trenutačnu sesiju</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Izbriši i ne koristi</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostupno</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nije dostupno</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Trenutačno N/D</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Najprije ažurirajte firmver</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Postavite u sustavu</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Potreban je pristanak</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.&lt;/li&gt;    &lt;li&gt;This feature enhances security by allowing only you to access your stored credentials.&lt;/li&gt;    &lt;li&gt;You can disable biometric authentication at any time in your system settings or Tessaro Desktop Application.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Omogućavanjem biometrijske autentifikacije (kao što su Touch ID i Face ID na macOS-u ili Windows Hello na Windowsima) pristajete na upotrebu ugrađenih biometrijskih sigurnosnih značajki svojeg uređaja za sigurnu pohranu lozinki i pristup njima.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Vaši biometrijski podaci (otisak prsta, prepoznavanje lica) nikad se ne dijele s nama i ostaju sigurno pohranjeni na vašem uređaju.&lt;/li&gt;    &lt;li&gt;Ova značajka povećava sigurnost jer samo vama omogućuje pristup pohranjenim vjerodajnicama.&lt;/li&gt;    &lt;li&gt;Biometrijsku autentifikaciju možete u bilo kojem trenutku onemogućiti u postavkama sustava ili u aplikaciji Tessaro za stolna računala.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;Nastavkom potvrđujete i pristajete na upotrebu biometrijske autentifikacije za pohranu lozinki na ovom uređaju.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Pristajem</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Ne pristajem</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>Time će se izbrisati sve trenutačno pohranjene lozinke zaštićene biometrijom i onemogućiti biometrija! &lt;br&gt;&lt;br&gt;Jeste li sigurni?</translation>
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
        <translation>Korištena vrsta Bitcoin adrese</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Kompatibilni Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>zadano</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Prikaži u portfelju valute bez sredstava:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Uračunaj u stanje skrivene novčanike:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Automatska provjera ažuriranja:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Omogući WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Omogući traženje naziva novčanika:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Prikaži bannere na glavnom zaslonu:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Faktor uvećanja teksta:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Uvećanje: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Potvrde do prihvaćanja:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Potvrde: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Upozori me ako naknada premaši:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Iznos: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Automatska odjava zbog neaktivnosti nakon:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minute: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Bilježi događaje pri sljedećem pokretanju aplikacije:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Odaberite mapu zapisnika:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Odaberi</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Otvori mapu zapisnika:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Send log file to Tessaro support:</source>
        <translation>Pošalji datoteku zapisnika podršci za Tessaro:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Upload log file to support</source>
        <translation>Prenesi datoteku zapisnika podršci</translation>
    </message>
</context>
<context>
    <name>TSRemoveBackup</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Neimenovana sigurnosna kopija)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>JESTE LI POTPUNO SIGURNI DA ŽELITE NASTAVITI? &lt;br&gt;&lt;br&gt;Ova se operacija ne može poništiti!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Tessaro.</source>
        <translation>Potvrdite uklanjanje sigurnosnih kopija na svojem Tessaru.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Brisanje sljedećih sigurnosnih kopija nije uspjelo:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Sve odabrane sigurnosne kopije uspješno su izbrisane.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>OTKAZANO</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>Radnja je otkazana na vašem uređaju.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Uklanjanje sigurnosnih kopija nije uspjelo.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Nedostaje SD kartica</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>SD kartica nije otkrivena.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Čitanje MicroSD kartice nije uspjelo!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Čitanje MicroSD kartice nije uspjelo; kartica je možda oštećena ili nepravilno umetnuta.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Odaberite koje sigurnosne kopije želite izbrisati:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nisu pronađene sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Učitavanje sigurnosnih kopija...</translation>
    </message>
    <message numerus="yes">
        <source>Erase %1 of %n backup(s)</source>
        <translation>
            <numerusform>Izbriši %1 od %n sigurnosne kopije</numerusform>
            <numerusform>Izbriši %1 od %n sigurnosne kopije</numerusform>
            <numerusform>Izbriši %1 od %n sigurnosnih kopija</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Poništi odabir</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups: all selected backups were erased.</source>
        <translation>Vaš je Tessaro odspojen odmah nakon što je izbrisao sigurnosne kopije: sve odabrane kopije su izbrisane.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after the erase was cancelled on it: no backup was erased.</source>
        <translation>Vaš je Tessaro odspojen nakon što je brisanje na njemu otkazano: nijedna sigurnosna kopija nije izbrisana.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups.</source>
        <translation>Vaš je Tessaro odspojen odmah nakon što je izbrisao sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it failed to erase the backups. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Vaš je Tessaro odspojen nakon što brisanje sigurnosnih kopija nije uspjelo. Kad bude spojen i otključan, popis kopija pokazat će koje su još na kartici.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the backups, so which of them were erased cannot be known. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Vaš je Tessaro odspojen dok je brisao sigurnosne kopije, pa se ne može znati koje su izbrisane. Kad bude spojen i otključan, popis kopija pokazat će koje su još na kartici.</translation>
    </message>
</context>
<context>
    <name>TSRestore</name>
    <message>
        <source>SD Card</source>
        <translation>SD kartica</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Tessaro has an SD card inserted.</source>
        <translation>Vraća podatke vaših novčanika sa SD kartice. Prije vraćanja provjerite je li u Tessaro umetnuta SD kartica.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Tessaro will be erased!</source>
        <translation>&lt;b&gt;UPOZORENJE:&lt;/b&gt; svi podaci na vašem Tessaru bit će izbrisani!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Vraća podatke vaših novčanika iz niza ispisanih QR kodova. Trebat će vam kamera ili fotografije stranica.</translation>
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
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Sakrij lozinku</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Prikaži lozinku</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Caps Lock je uključen</translation>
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
        <translation>Osnovni Ethereum tokeni</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Prilagođeni Ethereum tokeni</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Prilagođeni testni Ethereum tokeni</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Prilagođeni Polygon tokeni</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Prilagođeni testni Polygon tokeni</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Prilagođeni BNB Smart Chain tokeni</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Prilagođeni testni BNB Smart Chain tokeni</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Prilagođeni Huobi tokeni</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Prilagođeni testni Huobi tokeni</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Prilagođeni Fantom tokeni</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Prilagođeni testni Fantom tokeni</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Prilagođeni Cronos tokeni</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Prilagođeni testni Cronos tokeni</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Prilagođeni Avalanche C-Chain tokeni</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Prilagođeni testni Avalanche C-Chain tokeni</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Prilagođeni BNB Beacon Chain tokeni</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Prilagođeni testni BNB Beacon Chain tokeni</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Prilagođeni Cardano tokeni</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Prilagođeni testni Cardano tokeni</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Prilagođeni Solana tokeni</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Prilagođeni testni Solana tokeni</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Prilagođeni Velas tokeni</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Prilagođeni testni Velas tokeni</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Prilagođeni nativni Velas tokeni</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Prilagođeni nativni testni Velas tokeni</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Prilagođeni Tron tokeni</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Prilagođeni testni Tron tokeni</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Prilagođene mreže</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Tokeni prilagođenih mreža</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Upišite ovdje za pretraživanje valuta...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Najprije morate onemogućiti tokene mreže %1!</translation>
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
        <translation>Zalijepi %1</translation>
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
        <translation>Zalijepi %1</translation>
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
        <translation>Tamni način</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Svijetli način</translation>
    </message>
</context>
<context>
    <name>TSUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Trenutačni firmver uređaja: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Provjeri ažuriranje firmvera</translation>
    </message>
</context>
<context>
    <name>TSUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Trenutačna verzija aplikacije: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Provjeri ažuriranje softvera</translation>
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
        <translation>Stvorite, ažurirajte ili uklonite Tessaro uređaj samo za pregled.&lt;br&gt;&lt;br&gt;Ova mogućnost omogućuje vam da vidite sve svoje kriptovalutne novčanike bez povezivanja stvarnog Tessaro uređaja (uz ograničenu funkcionalnost – pogledajte u nastavku).&lt;br&gt;&lt;br&gt;Kopirat će se samo javne adrese novčanika. Privatni ključevi ostaju sigurno na vašem Tessaro uređaju.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Saznajte više</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Značajke načina samo za pregled:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfelj</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostupno</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedostupno</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Primi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Moji NFT-ovi</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Samo za pregled</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Dodaj novčanik</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Ažuriraj uređaj samo za pregled</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Stvori uređaj samo za pregled</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Unesite novu lozinku za uređaj samo za pregled. Ta će se lozinka koristiti za otključavanje uređaja samo za pregled.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Ukloni uređaj samo za pregled</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Pogreška pri uklanjanju uređaja samo za pregled. Kôd pogreške: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Uređaj je uklonjen</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Uređaj samo za pregled je uklonjen.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Jeste li sigurni da želite ukloniti uređaj samo za pregled?</translation>
    </message>
</context>
<context>
    <name>TSWalletConnect</name>
    <message>
        <source>The device signed for another account than the wallet&apos;s. Nothing was sent: the site was told that the request failed.</source>
        <translation>Uređaj je potpisao za drugi račun, a ne za račun novčanika. Ništa nije poslano: web-mjesto je obaviješteno da zahtjev nije uspio.</translation>
    </message>
    <message>
        <source>The site no longer waits for this answer. Nothing was sent.</source>
        <translation>Web-mjesto više ne čeka ovaj odgovor. Ništa nije poslano.</translation>
    </message>
</context>
<context>
    <name>TSWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Za upotrebu ove značajke morate omogućiti napredni način.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Otvori preferencije</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Ubrzaj</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Odjavi</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Pošalji NFT</translation>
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
        <translation>Šaljite samo na adrese za %1!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Sadrži nepoznate podatke treće strane.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Sadrži prilagođene upute treće strane.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Novčanik</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Iz poola s ID-om:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Poolu naziva:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Poolu s ID-om:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Pošalji na</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>Za (%1)</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Nedovoljno sredstava za ovu transakciju.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Prije odjave morate podići nagrade!</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Odobravate prijenos valute %1 s mreže %3 na mrežu %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Prenosite %1 s mreže %3 na mrežu %2</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Upozorenje: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;Odobrenje trećoj strani daje pristup vašim sredstvima! </translation>
    </message>
    <message>
        <source>The site&apos;s name or address held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>Naziv ili adresa web-mjesta sadržavali su znakove koji skrivaju ili preslaguju tekst; prikazani su kao [U+...].</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Unesite odredišnu adresu!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Ova vrsta adrese nije podržana.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Destination tag ne može biti veći od 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple ne dopušta slanje na izvornu adresu!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Unesite iznos.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Potrebna je naknada od najmanje 1 %1.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>To nije valjana adresa za %1.</translation>
    </message>
    <message>
        <source>This address holds an invisible character.</source>
        <translation>Ova adresa sadrži nevidljivi znak.</translation>
    </message>
    <message>
        <source>The network fee could not be determined, so no transaction can be made yet. Please try again in a moment.</source>
        <translation>Mrežnu naknadu nije bilo moguće odrediti pa još nije moguće izvršiti transakciju. Pokušajte ponovno za trenutak.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>Na %1 nemate dovoljno %3 za plaćanje naknade. Imate: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Nemate dovoljno %1 za plaćanje ove transakcije.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Šaljete na prazan račun %1, morate poslati najmanje %2 %1</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Novčanik nije moguće stvoriti</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Odredišni novčanik ne postoji. Ne šaljete dovoljno sredstava za plaćanje stvaranja odredišnog novčanika! Pošaljite najmanje %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Novčanik tokena nije moguće stvoriti</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Odredišni novčanik tokena ne postoji. U svojem novčaniku %2 nemate dovoljno sredstava za plaćanje stvaranja odredišnog novčanika tokena! To bi koštalo %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Stvoriti novčanik tokena?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Odredišni novčanik tokena ne postoji. Želite li platiti stvaranje odredišnog novčanika tokena? To će vas dodatno koštati %1 %2.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Odredišni novčanik tokena ne postoji i ne može se stvoriti jer ste kao odredište unijeli adresu tokena.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Pokušavate poslati na račun koji ne postoji. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Želite li ga stvoriti?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Želite li platiti njegovo stvaranje? To će vas dodatno koštati %1 %2.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Želite li automatski oduzeti naknadu za stvaranje računa od %1 %2 od konačnog ukupnog iznosa?&lt;br&gt;&lt;br&gt;Konačni iznos za slanje tada bi bio:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Slanjem ovog iznosa ostalo bi vam %1 %2, što nije dovoljno za plaćanje naknade za stvaranje od %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Stvoriti račun?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Nije moguće stvoriti</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Došlo je do neočekivane pogreške. Kôd pogreške: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Web-usluga nije dostupna ili je poslala neispravan odgovor. Za više informacija pogledajte našu stranicu statusa poslužitelja ili se obratite našoj podršci ako se to često događa.</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Došlo je do neočekivane pogreške. Kôd pogreške: TE_%1</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>Mjenjačnica je navela račun bez sredstava s najmanjim iznosom premalim za njegovo stvaranje. Obratite se njihovoj podršci i navedite ove podatke: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Visoka naknada za transakciju!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Neuobičajena naknada</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Poslali ste transakciju s naknadom ispod preporučenih granica, mreža bi mogla odbiti transakciju. Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Poslali ste transakciju s naknadom znatno iznad preporučenih granica. Vaša bi transakcija vjerojatno uspjela i s nižim naknadama. Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Upravo ćete poslati sva sredstva. Iz ovog novčanika više nećete moći slati tokene (plaćati naknade). Želite li nastaviti?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>Ukupan iznos u ovom novčaniku premalen je za izvođenje ove radnje!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Ako nastavite, vaš novčanik neće moći trošiti nagrade. Zadržite nešto ADA-e da biste zadržali pristup.</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Transakcija razmjene</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Tessaro.</source>
        <translation>Potvrdite da su pojedinosti transakcije razmjene ispravne. Podaci koje je dala mjenjačnica kriptografski će se provjeriti na vašem Tessaru.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Isteklo je vrijeme za transakciju.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Slanje</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>Transakcija se šalje na blockchain. Pričekajte...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Izvorna transakcija već je potvrđena, ubrzanje nije moguće!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Naknada za ubrzanje je preniska!</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Uređaj je odspojen</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the transaction. Nothing was sent.</source>
        <translation>Vaš je Tessaro odspojen tijekom transakcije. Ništa nije poslano.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transakcija je uspješno poslana!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>Potreban je KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>Ovu transakciju zadržava mjenjačnica. Traži da dostavite osobne podatke radi provjere identiteta.&lt;br&gt;&lt;br&gt;Pošaljite e-poruku sa sljedećim podacima:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID transakcije&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;Za&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;i osoblje mjenjačnice kontaktirat će vas.</translation>
    </message>
    <message>
        <source>This address holds the character %1, which no address has.</source>
        <translation>Ova adresa sadrži znak %1, koji nema nijedna adresa.</translation>
    </message>
    <message>
        <source>The address carries the destination tag %1, not %2.</source>
        <translation>Adresa nosi odredišnu oznaku %1, a ne %2.</translation>
    </message>
    <message>
        <source>The address carries no destination tag, not %1.</source>
        <translation>Adresa ne nosi odredišnu oznaku, a ne %1.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link.</source>
        <translation>Adresa je preuzeta iz poveznice za plaćanje.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link; its other parts were not: %1.</source>
        <translation>Adresa je preuzeta iz poveznice za plaćanje, njezini ostali dijelovi nisu: %1.</translation>
    </message>
    <message>
        <source>This payment link is not for %1: it cannot be paid from here.</source>
        <translation>Ova poveznica za plaćanje nije za %1: ne može se platiti odavde.</translation>
    </message>
    <message>
        <source>This payment link asks for more than a payment to an address (%1): it cannot be paid from here.</source>
        <translation>Ova poveznica za plaćanje traži više od plaćanja na adresu (%1): ne može se platiti odavde.</translation>
    </message>
    <message>
        <source>This payment link holds no address that can be read.</source>
        <translation>Ova poveznica za plaćanje ne sadrži čitljivu adresu.</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Potpiši transakciju</translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</source>
        <translation>Prenosite sredstva putem &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; s URL-om &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; asks for a signed transaction, which it broadcasts itself, whenever it chooses: Tessaro broadcasts nothing.</source>
        <translation>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; s URL-om &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; traži potpisanu transakciju, koju sama emitira, kad god želi: Tessaro ništa ne emitira.</translation>
    </message>
    <message>
        <source>Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.</source>
        <translation>Ograničenje i cijenu gasa dao je %1; predlažemo da ih ostavite kako su postavljeni.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1, we suggest you leave it as it is preset. %1 set no gas price: Tessaro&apos;s is used.</source>
        <translation>Ograničenje gasa dao je %1; predlažemo da ga ostavite kako je postavljeno. %1 nije zadao cijenu gasa: koristi se Tessarova.</translation>
    </message>
    <message>
        <source>Gas price was obtained from %1, we suggest you leave it as it is preset. %1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>Cijenu gasa dao je %1; predlažemo da je ostavite kako je postavljena. %1 nije zadao ograničenje gasa: koristi se Tessarovo.</translation>
    </message>
    <message>
        <source>%1 set no gas limit or gas price: Tessaro&apos;s are used.</source>
        <translation>%1 nije zadao ni ograničenje ni cijenu gasa: koriste se Tessarovi.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee.</source>
        <translation>%1 je zadao najveću naknadu od %2 Gwei i naknadu prioriteta od %3 Gwei po jedinici gasa (transakcija EIP-1559), koje se potpisuju kako ih je zadao; cijena gasa je ta najveća naknada.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1 as well.</source>
        <translation>Ograničenje gasa također je dao %1.</translation>
    </message>
    <message>
        <source>%1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>%1 nije zadao ograničenje gasa: koristi se Tessarovo.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Ova bi transakcija koštala %1 u naknadama! Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, and the priority fee is signed as it set it.</source>
        <translation>%1 je zadao najveću naknadu od %2 Gwei i naknadu prioriteta od %3 Gwei po jedinici gasa (transakcija EIP-1559); promijenili ste najveću naknadu na %4 Gwei, a naknada prioriteta potpisuje se kako ju je zadao.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, below that priority fee, so the priority fee signed is %4 Gwei too: it cannot be more than the max fee.</source>
        <translation>%1 je zadao najveću naknadu od %2 Gwei i naknadu prioriteta od %3 Gwei po jedinici gasa (transakcija EIP-1559); promijenili ste najveću naknadu na %4 Gwei, ispod te naknade prioriteta, pa je i potpisana naknada prioriteta %4 Gwei: ne može biti veća od najveće naknade.</translation>
    </message>
    <message>
        <source>%1 set a gas limit of %2, above the %3 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price.</source>
        <translation>%1 je zadao ograničenje gasa od %2, iznad %3 koliko transakcija smije potrošiti na Ethereumu: provjerite ga, jer naknada može doseći to ograničenje puta cijena gasa.</translation>
    </message>
    <message>
        <source>%1 asked for an EIP-1559 transaction and set no fees: Tessaro&apos;s gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays.</source>
        <translation>%1 je zatražio transakciju EIP-1559 bez naknada: Tessarova cijena gasa potpisuje se i kao najveća naknada i kao naknada prioriteta, što stoji koliko i klasična transakcija po toj cijeni.</translation>
    </message>
    <message>
        <source>Sends %1 %2 to %3.</source>
        <translation>Šalje %1 %2 za %3.</translation>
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
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Najveća naknada</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Približna naknada</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Naknada</translation>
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
        <translation>Slanje Cardana (tokena) trenutačno zahtijeva da se u transakciju uključi %1. To zahtijeva protokol Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Naknada za prosljeđivanje: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Zbog prirode blockchaina %1 naknade za transakcije mogu se mijenjati sa svakim blokom.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsAmounts</name>
    <message>
        <source>From amount (%1)</source>
        <translation>Početni iznos (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID tokena</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Adresa tokena</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Iznos (%1)</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID razmjene</translation>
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
        <translation>Kliknite ovdje da biste kopirali ID razmjene</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Kliknite ovdje da biste kopirali ID transakcije</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Završni iznos%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> pribl.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Kliknite da biste dodali definiciju tokena koja nedostaje</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsExtras</name>
    <message>
        <source>Contract address</source>
        <translation>Adresa ugovora</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Naknada za transakciju (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Sadrži nepoznate podatke!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ ADRESU</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Potvrđena transakcija</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Odbijena transakcija</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transakcija na čekanju</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Pokušavate kopirati adresu Tessaro bounty novčanika. NE šaljite sredstva na ovu adresu!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>OVO JE TESSARO BOUNTY NOVČANIK. NE ŠALJITE SREDSTVA NA OVU ADRESU: </translation>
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
        <translation>Primatelj</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresa ugovora</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsStatus</name>
    <message>
        <source>Confirmations: </source>
        <translation>Potvrde: </translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Ubrzaj transakciju %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Ubrzaj</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>UBRZAJ</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Ubrzajte transakciju plaćanjem viših naknada</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Kliknite ovdje da biste kopirali ID transakcije</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID transakcije primatelja</translation>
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
        <translation>Ova valuta ima fiksnu naknadu od %1 %2 po transakciji.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Cijena gasa</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Napojnica za transakciju</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Naknada za transakciju</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Uključite napredni način da biste koristili ovu značajku.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Prijeđi na ručne naknade</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Pogreška: %1</translation>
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
        <translation>Transakcija je odbijena</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>Transakcija je na čekanju</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Ubrzajte transakciju plaćanjem viših naknada</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Ubrzaj transakciju %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Ubrzaj</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Popis transakcija</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Kliknite za prikaz transakcija</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Za ovu vrstu novčanika ne mogu se prikazati transakcije, ali slanje, primanje i stanja i dalje su dostupni. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Kliknite ovdje za više informacija.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Popis transakcija pruža %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>ZAMJENA U TIJEKU</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>ZAMJENA %1 U TIJEKU</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 ZAMIJENJENO ZA %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>ZAMJENA REFUNDIRANA</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>ZAMJENA %1 REFUNDIRANA</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>KLIKNITE OVDJE – ZAMJENU TREBA POTVRDITI</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN POSLAN</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN PRIMLJEN</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>POSLANO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>PRIMLJENO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>STVARANJE RAČUNA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRACIJA</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRACIJA ADRESE</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ODJAVA</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ODJAVA ADRESE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRANJE</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGIRANJE POOLU</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep RADNJA</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>ODOBRI</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRIJENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>ODLAZNI PRIJENOS</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT POSLAN</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT PRIMLJEN</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>ZAMJENA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEPOZNATO</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Ovu transakciju zadržava mjenjačnica. Traži da pošaljete osobne podatke radi provjere vašeg identiteta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transakcije&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Potreban KYC</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Pošaljite e-poruku sa sljedećim podacima:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Za&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>i osoblje mjenjačnice će vas kontaktirati.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Završeno</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Na čekanju</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odbijeno</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Nedostaje definicija prilagođenog tokena</translation>
    </message>
</context>
<context>
    <name>TransactionsListRowExpanded</name>
    <message>
        <source>Show Details</source>
        <translation>Prikaži pojedinosti</translation>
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
        <translation>Naknada</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>DOBRO DOŠLI</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Tessaro.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Tessaro crypto wallet. Tessaro has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Hvala vam što ste kupili Tessaro.&lt;br&gt;&lt;br&gt; Ovaj vodič upoznat će vas s osnovnim sigurnosnim zahtjevima vašeg kriptonovčanika Tessaro. Tessaro ima mnogo sigurnosnih značajki, a jedna od najvažnijih su &lt;b&gt;globalna&lt;/b&gt; lozinka i PIN. Ta lozinka i PIN služe za zaključavanje/šifriranje cijelog uređaja.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SIGURNOST</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Obavezno odaberite dugu i sigurnu kombinaciju lozinke i PIN-a. Oboje osigurava zaštitu svih vaših kriptonovčanika.&lt;br&gt;&lt;br&gt; Radi dodatne sigurnosti moći ćete za svaki novčanik zadati dodatnu lozinku i PIN. Pristup kriptonovčanicima imat ćete samo kada ispravno unesete lozinku i PIN uređaja te, po izboru, lozinku i PIN novčanika.&lt;br&gt;&lt;br&gt;&lt;b&gt;ODABERITE DOBRU LOZINKU I PIN ZA UREĐAJ I NOVČANIK I ZAPAMTITE IH!&lt;br&gt;&lt;br&gt; BEZ NJIH OPORAVAK NIJE MOGUĆ! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Za savjete o lozinki i PIN-u &lt;a href=&quot;%1&quot;&gt;KLIKNITE OVDJE&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Postavi globalnu lozinku i PIN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Odspojili ste uređaj koji se konfigurirao.</translation>
    </message>
</context>
<context>
    <name>UnlockedFrame</name>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Kliknite ovdje za prikaz svih transakcija</translation>
    </message>
    <message>
        <source>Hide transaction list</source>
        <translation>Sakrij popis transakcija</translation>
    </message>
    <message>
        <source>Show transaction list</source>
        <translation>Prikaži popis transakcija</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Update failed</source>
        <translation>Ažuriranje nije uspjelo</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Imate sigurnosnu kopiju?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Prije nastavka trebali biste potvrditi da je vaša sigurnosna kopija nedavna.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Ažurno</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Vaš je firmver ažuran.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Ažuriranje je u tijeku</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Daljnje upute potražite na uređaju.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Provjera ažuriranja nije uspjela</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Status ažuriranja: %1</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Vaš je softver ažuran.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Provjera ažuriranja nije uspjela</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Status ažuriranja: %1</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmver je ažuriran</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Vaš je uređaj sada ažuriran.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Pokušavate otvoriti WalletConnect poveznicu s web-stranice, ali imate otvoren nedovršen posao. Želite li zatvoriti aktivne prozore i pokrenuti WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.</source>
        <translation>Još jedna stranica traži povezivanje. Istodobno je povezana samo jedna stranica: odbijte je ili neka njezina poveznica pričeka dok ne završi sesija s povezanom stranicom.</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Let it wait</source>
        <translation>Neka pričeka</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the firmware update, so the update did not finish. Connect and unlock your Tessaro, then start the update again.</source>
        <translation>Vaš je Tessaro odspojen tijekom ažuriranja firmvera pa ažuriranje nije dovršeno. Spojite i otključajte Tessaro, a zatim ponovno pokrenite ažuriranje.</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>NFTs</source>
        <translation>NFT-ovi</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Kliknite ovdje za uređivanje naziva novčanika</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Kliknite ovdje da biste kopirali naziv računa</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Kliknite ovdje da biste kopirali adresu</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>POŠALJI</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>U ovom novčaniku nemate dovoljno sredstava za izvođenje ove radnje</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRGUJ</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>PRIMI</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Izbornik novčanika</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Kopiraj naziv računa</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj adresu</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Udaljeni poslužitelj ne podržava predložene novčanike</translation>
    </message>
    <message>
        <source>Connection request asks for a method this wallet does not support</source>
        <translation>Zahtjev za povezivanje traži metodu koju ovaj novčanik ne podržava</translation>
    </message>
    <message>
        <source>Connection request asks for an event this wallet does not support</source>
        <translation>Zahtjev za povezivanje traži događaj koji ovaj novčanik ne podržava</translation>
    </message>
    <message>
        <source>Connection request is malformed</source>
        <translation>Zahtjev za povezivanje je neispravno oblikovan</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>Obavezna valuta %1 nije omogućena</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Nema novčanika za obaveznu valutu %1</translation>
    </message>
    <message>
        <source>The site did not receive the answer: the relay could not be reached in time.</source>
        <translation>Web-mjesto nije primilo odgovor: relej nije bio dostupan na vrijeme.</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>Zahtjev za povezivanje sadrži nepoznatu valutu</translation>
    </message>
    <message>
        <source>Connection request names no currency this wallet holds</source>
        <translation>Zahtjev za povezivanje ne navodi nijednu valutu koju ovaj novčanik sadrži</translation>
    </message>
    <message>
        <source>The connection request has expired. Open a new link from the site.</source>
        <translation>Zahtjev za povezivanje je istekao. Otvorite novu poveznicu s web-mjesta.</translation>
    </message>
    <message>
        <source>The site was not told that the session ended: the relay could not be reached. End the session on the site too.</source>
        <translation>Web-mjesto nije obaviješteno da je sesija završena: relej nije bio dostupan. Završite sesiju i na web-mjestu.</translation>
    </message>
    <message>
        <source>While the wallet was locked it asked for %1, which was refused: the site was told that the wallet is locked.</source>
        <translation>Dok je novčanik bio zaključan, stranica je zatražila %1, što je odbijeno: stranica je obaviještena da je novčanik zaključan.</translation>
    </message>
    <message>
        <source>Its request expired before it was answered. The site was told so.</source>
        <translation>Njezin je zahtjev istekao prije nego što je odgovoren. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>The session with the site has expired. Open a new link from the site to connect again.</source>
        <translation>Sesija sa stranicom je istekla. Otvorite novu poveznicu sa stranice da biste se ponovno povezali.</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>The site sent a message larger than any request, and the connection was closed.</source>
        <translation>Web-mjesto poslalo je poruku veću od bilo kojeg zahtjeva i veza je zatvorena.</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Vrsta: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Naziv: %1</translation>
    </message>
    <message>
        <source>Chain ID: %1</source>
        <translation>Chain ID: %1</translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation>Ugovor: %1</translation>
    </message>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Pogreška pri dekodiranju podataka transakcije</translation>
    </message>
    <message>
        <source>It asked to sign typed data holding a list (%1), which this wallet cannot sign. The site was told so.</source>
        <translation>Stranica je zatražila potpisivanje tipiziranih podataka s popisom (%1), koje ovaj novčanik ne može potpisati. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It asked to send a token call that also sends %1 of its own, which this wallet cannot sign. The site was told so.</source>
        <translation>Stranica je zatražila slanje poziva tokena koji usto šalje i vlastiti %1, koji ovaj novčanik ne može potpisati. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Od: %1</translation>
    </message>
    <message>
        <source>To: a new contract</source>
        <translation>Za: novi ugovor</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Za: %1</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Iznos: %1</translation>
    </message>
    <message numerus="yes">
        <source>Call data: %n bytes</source>
        <translation>
            <numerusform>Podaci poziva: %n bajt</numerusform>
            <numerusform>Podaci poziva: %n bajta</numerusform>
            <numerusform>Podaci poziva: %n bajtova</numerusform>
        </translation>
    </message>
    <message>
        <source>Transaction: %1</source>
        <translation>Transakcija: %1</translation>
    </message>
    <message>
        <source>It asked to sign typed data nested deeper than %1 levels, which this wallet cannot sign. The site was told so.</source>
        <translation>Stranica je zatražila potpisivanje tipiziranih podataka ugniježđenih dublje od %1 razina, koje ovaj novčanik ne može potpisati. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It asked to create a contract (a transaction with no recipient), which this wallet does not do. The site was told so.</source>
        <translation>Zatražila je stvaranje ugovora (transakciju bez primatelja), što ovaj novčanik ne radi. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It asked to sign a message that is not text, which this wallet cannot read. The site was told so.</source>
        <translation>Zatražila je potpisivanje poruke koja nije tekst, koju ovaj novčanik ne može pročitati. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It sent a transaction whose &quot;%1&quot; this wallet cannot read, so nothing was signed. The site was told so.</source>
        <translation>Poslala je transakciju čije polje „%1” ovaj novčanik ne može pročitati, pa ništa nije potpisano. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It sent a transaction of type %1, which this wallet does not sign. The site was told so.</source>
        <translation>Poslala je transakciju vrste %1, koju ovaj novčanik ne potpisuje. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction whose instruction %1 has %2 in its data, which is not a byte. The site was told so.</source>
        <translation>Stranica je zatražila potpisivanje Solana transakcije čija uputa %1 u podacima ima %2, što nije bajt. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature that has %1 in it, which is not a byte. The site was told so.</source>
        <translation>Stranica je zatražila potpisivanje Solana transakcije s potpisom koji sadrži %1, što nije bajt. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It asked to sign a Tron transaction whose txID (%1) is not the hash of its raw data, which this wallet does not sign. The site was told so.</source>
        <translation>Stranica je zatražila potpisivanje Tron transakcije čiji txID (%1) nije hash njezinih sirovih podataka, što ovaj novčanik ne potpisuje. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>nije tekst</translation>
    </message>
    <message>
        <source>It sent a transaction with an access list, which this wallet cannot sign, so nothing was signed. The site was told so.</source>
        <translation>Poslala je transakciju s popisom pristupa, koju ovaj novčanik ne može potpisati, pa ništa nije potpisano. Stranica je o tome obaviještena.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature of %1 bytes, where a signature is %2. The site was told so.</source>
        <translation>Stranica je zatražila potpisivanje Solana transakcije s potpisom od %1 bajtova, a potpis ima %2. Stranica je o tome obaviještena.</translation>
    </message>
</context>
<context>
    <name>WalletConnectCamera</name>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Priključite web-kameru na računalo ili kopirajte/zalijepite WalletConnect URL u nastavku. Imajte na umu da ćete nakon priključivanja web-kamere možda morati ponovno pokrenuti aplikaciju Tessaro.</translation>
    </message>
</context>
<context>
    <name>WalletConnectRequests</name>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Morate odabrati barem jedan novčanik za svaku obaveznu valutu!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Morate odabrati barem jedan novčanik za %1!</translation>
    </message>
    <message>
        <source>You must select at least one wallet!</source>
        <translation>Morate odabrati barem jedan novčanik!</translation>
    </message>
    <message>
        <source>Error generating transaction! Please try again!</source>
        <translation>Pogreška pri generiranju transakcije! Pokušajte ponovno!</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Primljen je WalletConnect zahtjev za odobrenje.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Primljen je WalletConnect zahtjev za transakciju.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Nastavite u aplikaciji.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Nestandardna prijava!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>Ovo je standardna poruka, ali za drugu domenu! Nastavite samo ako znate što radite, moglo bi biti riječ o prijevari!</translation>
    </message>
    <message>
        <source>Nothing was sent to the site.</source>
        <translation>Web-mjestu ništa nije poslano.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Povezivanje</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Odobravanje</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>PAŽNJA</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Tessaro!</source>
        <translation>Odobrite pristup svojim novčanicima u Tessaru!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Provjera</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Provjereno – domena se podudara</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Neprovjereno</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>UPOZORENJE – domena se ne podudara!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>UPOZORENJE – poznato kao zlonamjerno!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Mrežna pogreška</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Primljen je WalletConnect zahtjev za potpis.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transakcija je uspješno generirana!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Action was cancelled.</source>
        <translation>Radnja je otkazana.</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Podaci su uspješno potpisani.</translation>
    </message>
    <message>
        <source>WalletConnect request refused.</source>
        <translation>Zahtjev WalletConnect odbijen.</translation>
    </message>
    <message>
        <source>The site&apos;s signed transaction was broadcast:</source>
        <translation>Potpisana transakcija stranice je emitirana:</translation>
    </message>
    <message>
        <source>The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro.</source>
        <translation>Transakcija je potpisana i predana stranici, koja je sama emitira. Tessaro ništa nije emitirao.</translation>
    </message>
    <message>
        <source>Its session ended before its request was answered. Nothing was signed.</source>
        <translation>Njezina je sesija završila prije nego što je na zahtjev odgovoreno. Ništa nije potpisano.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the site&apos;s message. Nothing was signed.</source>
        <translation>Vaš je Tessaro odspojen dok je potpisivao poruku stranice. Ništa nije potpisano.</translation>
    </message>
</context>
<context>
    <name>WalletConnectSiteInfo</name>
    <message>
        <source>Site:</source>
        <translation>Web-mjesto:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Status veze</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Hidden or reordering characters of the site shown as [U+...]</source>
        <translation>Skriveni znakovi ili znakovi za preslagivanje web-mjesta prikazani kao [U+...]</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>WalletConnectStages</name>
    <message>
        <source>ERROR: This URL is expired or invalid! </source>
        <translation>POGREŠKA: ovaj je URL istekao ili nije valjan! </translation>
    </message>
    <message>
        <source>Refresh your client app, to get new URL (QR code)!</source>
        <translation>Osvježite klijentsku aplikaciju da biste dobili novi URL (QR kôd)!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Nije moguće povezati se s WalletConnectom, URL je pogrešan ili je istekao!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>Provjera web-mjesta vratila je %1&lt;br&gt;Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>WalletConnectWalletRow</name>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>S protokolom WalletConnect v1 možete odabrati samo jednu valutu!</translation>
    </message>
</context>
<context>
    <name>WalletRevealMenu</name>
    <message>
        <source>Reveal private key</source>
        <translation>Otkrij privatni ključ</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Otkrivanjem privatnog ključa ovaj će novčanik trajno biti označen kao nesiguran. Radi najveće sigurnosti preporučujemo da stvorite novi sigurni novčanik.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Lozinka novčanika:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Da biste otkrili privatni ključ ovog novčanika, morat ćete unijeti njegovu lozinku.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>OTKRIJ NOVČANIK</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem Tessaru da biste otkrili privatni ključ novčanika.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
</context>
<context>
    <name>WalletSubMenuLines</name>
    <message>
        <source>Manage NFTs</source>
        <translation>Upravljaj NFT-ovima</translation>
    </message>
    <message>
        <source>Enable %1 wallet to enable this button</source>
        <translation>Omogućite novčanik %1 da biste omogućili ovaj gumb</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (nema dostupnih Shelley sredstava)</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (zauzeto)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Pojedinosti o poolu</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nema dostupnih stake poolova! Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Odjavi</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Najprije morate podići nagrade.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Podigni nagrade</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Nadređena vrsta novčanika %1 ovog novčanika nema dovoljno sredstava za slanje ovog tokena. Pošaljite malo %1 u novčanik:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Za više informacija pogledajte %1</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>ovaj članak</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Suzdrži se od glasanja</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Suzdrži se od glasanja</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Najprije morate registrirati adresu za staking.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Glas nepovjerenja</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Glas nepovjerenja</translation>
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
        <translation>Pojedinosti o DRep-u</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Otvori nadređeni novčanik</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Omogućite %1 da biste omogućili ovaj gumb</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Kopiraj na mrežu</translation>
    </message>
    <message>
        <source>Copy to type</source>
        <translation>Kopiraj u vrstu</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Prenesi van</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>Najprije morate omogućiti WalletConnect u Postavke/Preferencije!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogući</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Uključite WalletConnect da biste koristili ovu značajku.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Promijeni lozinku</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Lozinka novčanika</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Promjena lozinke novčanika za %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Popis transakcija</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Prikaži novčanik</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Sakrij novčanik</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Jeste li sigurni da želite sakriti ovaj novčanik?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Zaštiti sada</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Preimenuj novčanik</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Potpiši poruku</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Vaš je firmver prestar i treba ga odmah ažurirati!</translation>
    </message>
    <message>
        <source>The message is not valid hex data: it must be pairs of hex digits, optionally after &quot;0x&quot; and with blanks between the pairs.</source>
        <translation>Poruka nisu valjani heksadecimalni podaci: moraju biti parovi heksadecimalnih znamenki, po želji iza „0x” i s razmacima između parova.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Lozinka novčanika:</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Da biste potpisali poruku ovim novčanikom, morat ćete unijeti njegovu lozinku.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to sign the data.</source>
        <translation>Unesite PIN novčanika na svojem Tessaru da biste potpisali podatke.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Otkrij privatni ključ</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Provjeri novčanik</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Lozinka novčanika: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Unesite lozinku da biste provjerili jesu li lozinka i PIN novčanika ispravni.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Adresa novčanika: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Naziv novčanika: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem Tessaru da biste provjerili lozinku i PIN novčanika.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>I PIN i lozinka novčanika su ispravni.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Otkrij tokene</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije prilagođenih tokena</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Za ovaj novčanik nisu pronađene nove definicije prilagođenih tokena.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Izbriši novčanik</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> OVU OPERACIJU NIJE MOGUĆE PONIŠTITI AKO NEMATE SIGURNOSNU KOPIJU!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>JESTE LI POTPUNO SIGURNI DA ŽELITE IZBRISATI OVAJ NOVČANIK?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Da biste izbrisali ovaj novčanik, morat ćete unijeti njegovu lozinku</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>IZBRIŠI NOVČANIK</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to erase the wallet.</source>
        <translation>Unesite PIN novčanika na svojem Tessaru da biste izbrisali novčanik.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>BRISANJEM OVOG NOVČANIKA IZGUBIT ĆETE I PRISTUP SVIM TOKENIMA %1 POVEZANIMA SA SLJEDEĆIM NOVČANIKOM:</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the verification, so the wallet password and PIN were not checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected and unlocked.</source>
        <translation>Vaš je Tessaro odspojen tijekom provjere, pa lozinka i PIN novčanika nisu provjereni. Na uređaju ništa nije promijenjeno; ponovno provjerite novčanik kad Tessaro bude spojen i otključan.</translation>
    </message>
    <message>
        <source>Your Tessaro did not hide the wallet: it is shown as before.</source>
        <translation>Vaš Tessaro nije sakrio novčanik: i dalje je prikazan.</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the wallet again: it stays hidden.</source>
        <translation>Vaš Tessaro nije ponovno prikazao novčanik: i dalje je skriven.</translation>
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
        <translation>Iznos nagrada za staking: </translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Ulog je ponovno delegiran poolu s ID-om %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Ulog je delegiran poolu s ID-om %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Da biste mogli trošiti nagrade, morate izvršiti radnju Staking-&gt;Upravljanje!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegirano DRep-u s ID-om %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>U ulazima vrste Byron nalazi se %1 ADA – taj se iznos ne uračunava u nagrade za delegiranje. To možete ispraviti slanjem svih sredstava na adresu vrste Shelley.</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Ovaj novčanik</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>je siguran!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NIJE siguran!</translation>
    </message>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Dohvaćanje podataka o razmjeni, pričekajte...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Nema dostupnih parova za %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Pokušavate kopirati adresu Tessaro bounty novčanika. NE šaljite sredstva na ovu adresu!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>OVO JE TESSARO BOUNTY NOVČANIK. NE ŠALJITE SREDSTVA NA OVU ADRESU: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Ažurirano %1</translation>
    </message>
    <message>
        <source>The balance could not be refreshed since %1: it may no longer be current.</source>
        <translation>Stanje se nije moglo osvježiti od %1: možda više nije točno.</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ ADRESU</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT-ovi</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>POŠALJI</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>U ovom novčaniku nemate dovoljno sredstava za izvođenje ove radnje</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Za ovu valutu nije dostupna razmjena s fiat valutom, a nemate dovoljno za razmjenu.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRGUJ</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Kopiraj naziv računa</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj adresu</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>PRIMI</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Izbornik novčanika</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>NAČIN SAMO ZA PREGLED</translation>
    </message>
</context>
</TS>
