<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Confirmez le nouveau nom du portefeuille sur votre Tessaro</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>The wallet is no longer in the list: its name was not changed.</source>
        <translation>Le portefeuille ne figure plus dans la liste&#xa0;: son nom n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Les informations du portefeuille ont été modifiées.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Échec de l&apos;effacement</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Portefeuille effacé</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Le portefeuille a été effacé</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Clé révélée</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>La clé privée du portefeuille a été révélée. Le portefeuille est désormais marqué comme non sécurisé.</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Échec de la révélation</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Impossible de révéler la clé privée, veuillez lire l&apos;article d&apos;assistance </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> pour en savoir plus.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Gérer tous les NFT %1</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Pools de staking</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Aucun pool de staking disponible&#xa0;! Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DReps</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Gérer les portefeuilles</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 est un jeton du réseau %1. Vous allez créer un portefeuille sur le réseau %1, utilisable pour %3 et tous les jetons %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there.</source>
        <translation>Votre Tessaro a été déconnecté pendant qu&apos;il effaçait le portefeuille : on ne peut donc pas savoir si le portefeuille a été effacé. Une fois votre Tessaro de nouveau déverrouillé, votre liste de portefeuilles montre si le portefeuille est toujours là.</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>UTILISÉES / TOTAL</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Le thème sélectionné «&#xa0;%1&#xa0;» est introuvable. Retour au thème par défaut.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Le thème «&#xa0;%1&#xa0;» contient une erreur de type %2 sur la propriété %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERREUR DE THÈME</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Rétablissement du thème.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Masquer temporairement les bannières. Vous pouvez les réactiver manuellement dans les préférences.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Les bannières resteront masquées jusqu&apos;à ce que nous ayons du nouveau à vous montrer. Vous pouvez toujours les réactiver dans Paramètres-&gt;Préférences.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Wallets</source>
        <translation>Portefeuilles</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Saisissez ici pour rechercher des portefeuilles...</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nom du portefeuille</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Montant en fiat</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Nom </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Collection de NFT</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Portefeuille sélectionné</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>NFT trouvés</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Grouper par collection</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Saisissez ici pour rechercher des NFT...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Aperçu du NFT</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Survolez un NFT pour en voir un aperçu ici (si disponible).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Pools de staking</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Saisissez ici pour rechercher des pools de staking...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>En retrait</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Afficher les pools vides</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Afficher les pools saturés</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NOM/DESCR.</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>COÛT FIXE</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGE</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SATURATION</translation>
    </message>
</context>
<context>
    <name>BigTransactionsHeader</name>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>MONTANT</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>FRAIS</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>À</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>HASH DE TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATE ET HEURE</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Erreur lors de l&apos;écriture dans </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Transaction data was exported succesfully.</source>
        <translation>Les données des transactions ont été exportées.</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Aucune transaction ne peut être affichée pour ce type de portefeuille, mais l&apos;envoi, la réception et les soldes restent disponibles. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Saisissez ici pour rechercher des transactions...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejetée</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyée</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçue</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Action réseau</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Sélectionnez le fichier d&apos;exportation</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>L&apos;exportation des données des transactions a été annulée.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Liste des transactions fournie par %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>ÉCHANGE EN COURS</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>ÉCHANGE DE %1 EN COURS</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 ÉCHANGÉ CONTRE %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>ÉCHANGE REMBOURSÉ</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>ÉCHANGE DE %1 REMBOURSÉ</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLIQUEZ ICI - VÉRIFICATION DE L’ÉCHANGE REQUISE</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>JETON ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>JETON REÇU</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>REÇU</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRÉER UN COMPTE</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>INSCRIPTION</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>INSCRIRE L’ADRESSE</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DÉSINSCRIPTION</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>DÉSINSCRIRE L’ADRESSE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DÉLÉGATION</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DÉLÉGUER À UN POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>ACTION DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APPROUVER</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROUVÉ POUR TRANSFERT</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERT SORTANT</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT REÇU</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>ÉCHANGE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Cette transaction est retenue par la plateforme d’échange. Elle vous demande de fournir des informations personnelles pour vérifier votre identité.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID de transaction&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC requis</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Veuillez envoyer un e-mail contenant les informations suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;À&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>et le personnel de la plateforme d’échange vous contactera.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Définition du jeton personnalisé manquante</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Sélectionner une caméra</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Certificate error</source>
        <translation>Erreur de certificat</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Limite de requêtes de l&apos;API atteinte</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Données incomplètes</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Error(s):</source>
        <translation>Erreur(s)&#xa0;:</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Cliquez pour modifier les paramètres du réseau %1&#xa0;!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Problèmes de connexion, données %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitées</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>indisponibles</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Réseau %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Problèmes de réseau</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Montant partiel&#xa0;: toutes les données du portefeuille ne sont pas disponibles pour le moment.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Pas encore de réponse</translation>
    </message>
</context>
<context>
    <name>CustomNetworkChainRow</name>
    <message>
        <source>Test network</source>
        <translation>Réseau de test</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Réseau obsolète</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Réseau en incubation</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcMenu</name>
    <message>
        <source>Select RPC URL</source>
        <translation>Sélectionner l&apos;URL RPC</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Temps de réponse</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcRow</name>
    <message>
        <source>Unreachable</source>
        <translation>Injoignable</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>La hauteur de bloc du RPC n&apos;est pas à jour.</translation>
    </message>
</context>
<context>
    <name>CustomNetworkSearchMenu</name>
    <message>
        <source>Search EVM networks</source>
        <translation>Rechercher des réseaux EVM</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Saisissez le nom du réseau ou le Chain ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Inclure les réseaux de test</translation>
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
        <translation>Copier l&apos;ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Pouvoir de vote</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Objectifs</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivations</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Qualifications</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Représentants délégués (DReps)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Saisissez ici pour rechercher un ID ou un nom...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Nom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Pouvoir de vote</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transaction abandonnée</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Aucune transaction ne sera possible, car tous les fonds sont actuellement occupés ou indisponibles.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>Le montant total de ce portefeuille (frais actuels compris) est trop faible pour une transaction.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUT</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>TOUT CONVERTIR</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>TOUT APPROUVER</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>TOUT TRANSFÉRER (APPROUVÉ)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>TOUT TRANSFÉRER</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>TOUT ENVOYER</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>Impossible de déposer %1 %2&#xa0;! Votre solde est trop faible&#xa0;!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>Le montant minimum est de %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>Le montant maximum est de %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ce montant est trop élevé pour cette paire d&apos;échange.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Vous n&apos;avez actuellement que %1 %2 disponibles à l&apos;envoi depuis ce portefeuille.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Fonds insuffisants pour ce montant. Les portefeuilles %1 doivent réserver %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Fonds insuffisants pour cette transaction en raison de frais d&apos;accélération plus élevés.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Fonds insuffisants pour les frais dans le portefeuille parent</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>Impossible d&apos;envoyer %1 %2, le montant minimum est de %3 %2.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Fonds insuffisants pour ce montant.</translation>
    </message>
    <message>
        <source>Lower the amount or put additional funds in this wallet.</source>
        <translation>Réduisez le montant ou approvisionnez ce portefeuille.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>%1 (changed from the site&apos;s %2)</source>
        <translation>%1 (modifié ; le site demandait %2)</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Erreur lors de la création de l&apos;appareil en lecture seule. Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>L&apos;appareil en lecture seule a été recréé.</translation>
    </message>
    <message>
        <source>Tessaro removed support for %1. You can still export your private keys to be used with other wallets.</source>
        <translation>Tessaro ne prend plus en charge %1. Vous pouvez toujours exporter vos clés privées pour les utiliser avec d&apos;autres portefeuilles.</translation>
    </message>
    <message>
        <source>More details available </source>
        <translation>Plus de détails </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Devise inconnue¸ (-1)</translation>
    </message>
    <message>
        <source>No update service</source>
        <translation>Aucun service de mise à jour</translation>
    </message>
    <message>
        <source>This build of Tessaro has no update service, so it cannot check for updates.</source>
        <translation>Cette version de Tessaro n&apos;a pas de service de mise à jour&#xa0;; elle ne peut donc pas rechercher de mises à jour.</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>This link leads to an address outside Tessaro:</source>
        <translation>Ce lien mène à une adresse en dehors de Tessaro&#xa0;:</translation>
    </message>
    <message>
        <source>Open it in your browser?</source>
        <translation>L&apos;ouvrir dans votre navigateur&#xa0;?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>ALERTE CRITIQUE</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>J&apos;AI COMPRIS</translation>
    </message>
    <message>
        <source>A name cannot hold the control character %1.</source>
        <translation>Un nom ne peut pas contenir le caractère de contrôle %1.</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its view-only copy was being made. The copy was not updated, and the one made before is kept; update it again once your Tessaro is connected and unlocked.</source>
        <translation>Votre Tessaro a été déconnecté pendant la création de sa copie en lecture seule. La copie n&apos;a pas été mise à jour et la précédente est conservée ; mettez-la à jour de nouveau une fois votre Tessaro connecté et déverrouillé.</translation>
    </message>
</context>
<context>
    <name>GlobalsHelpers</name>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Le serveur est injoignable. Veuillez vérifier votre connexion réseau ou %1.</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>notre page d&apos;état des serveurs</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Vous avez annulé l&apos;action.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>La transaction soumise dépasserait votre limite finale de CPU et a été rejetée. Veuillez l&apos;ajuster.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>La transaction soumise dépasserait votre limite finale de RAM et a été rejetée. Veuillez l&apos;ajuster.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>La transaction soumise dépasserait votre limite finale de réseau et a été rejetée. Veuillez l&apos;ajuster.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>Le nœud EOS est surchargé, veuillez réessayer cette transaction plus tard.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Votre Tessaro a été déconnecté pendant une opération sensible, restaurez-le immédiatement à partir d&apos;une sauvegarde&#xa0;! Des portefeuilles peuvent manquer ou être corrompus.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Un problème est survenu lors de la préparation de la mise à jour. Vérifiez votre connexion Internet et réessayez, ou contactez l&apos;assistance si le problème persiste</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Vous avez annulé le téléchargement de la mise à jour.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Un problème est survenu lors du téléchargement de la mise à jour. Réessayez plus tard ou contactez l&apos;assistance si le problème persiste.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Une erreur s&apos;est produite lors de la restauration à partir de la sauvegarde. Veuillez vérifier la carte SD.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Votre appareil se comporte de manière malveillante&#xa0;; cessez de l&apos;utiliser et suivez les instructions de </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> cette page web</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>La transaction a été rejetée pour double dépense. Vous devez attendre la fin de la transaction précédente.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>La limite ou le prix du gas est trop bas&#xa0;: votre transaction a été rejetée et vos fonds sont intacts.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Les frais de transaction sont trop bas&#xa0;: votre transaction a été rejetée et vos fonds sont intacts.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>La transaction a été rejetée pour fonds insuffisants&#xa0;; vos fonds sont intacts.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Vous envoyez plus que le montant disponible.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Le tag de destination est obligatoire.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Un portefeuille avec cette clé privée existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>La carte SD est introuvable. Vérifiez qu&apos;elle est correctement insérée.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Erreur lors de la création de la sauvegarde. Votre carte SD est peut-être endommagée ou corrompue.</translation>
    </message>
    <message>
        <source>Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Erreur lors de la création de la sauvegarde. Tessaro ne peut pas écrire sur la carte SD car elle est mal formatée&#xa0;; essayez une autre carte SD ou formatez-la en FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Ce montant est trop élevé pour cette paire d&apos;échange&#xa0;; réessayez avec un montant plus faible ou contactez l&apos;assistance de la plateforme d&apos;échange.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>La plateforme d&apos;échange est injoignable, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>Le mot de passe ou le code PIN du portefeuille est incorrect.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>La carte SD a été retirée pendant l&apos;opération.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Impossible de créer la transaction d&apos;accélération, car la transaction d&apos;origine a déjà abouti.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Impossible de créer la transaction d&apos;accélération en raison de données manquantes. Réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Ce montant est trop élevé pour cette transaction&#xa0;; réessayez avec un montant plus faible.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Paramètres incorrects&#xa0;!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Vous avez annulé l&apos;action sur votre appareil.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Une erreur s&apos;est produite lors de la copie de votre portefeuille (id&#xa0;: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Vous avez mis trop de temps à confirmer l&apos;action sur votre appareil.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>L&apos;appareil n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Mot de passe ou code PIN incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Erreur interne. Contactez l&apos;assistance, expliquez ce que vous faisiez et transmettez ces informations&#xa0;: %1 0x%2</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Vous utilisez une configuration non prise en charge et pourriez rencontrer des problèmes&#xa0;; mettez à jour votre %1 vers la dernière version.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>application</source>
        <translation>application</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatible (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash nouveau format</translation>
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
        <translation>Jeton Solana</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Type inconnu (%1)</translation>
    </message>
    <message>
        <source>The node service did not accept the transaction: it was not sent, and your funds are untouched. Please try again later.</source>
        <translation>Le service de nœuds n&apos;a pas accepté la transaction : elle n&apos;a pas été envoyée et vos fonds sont intacts. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked.</source>
        <translation>Votre Tessaro a été déconnecté pendant qu&apos;il signait le message. Rien n&apos;a été signé ; signez de nouveau le message une fois votre Tessaro connecté et déverrouillé.</translation>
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
        <translation>Cliquez ici pour plus d&apos;informations sur %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Réseau %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Paramètres du réseau %1 personnalisés&#xa0;!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Détails indisponibles.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Fourchette 24 h</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Volume d&apos;échange sur 24 heures</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Valorisation totalement diluée</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Offre en circulation</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Offre totale</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Graphique du cours de %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Dernière mise à jour %2. Devise %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Fourni par %1</translation>
    </message>
</context>
<context>
    <name>Init.class</name>
    <message>
        <source>Abstain from voting</source>
        <translation>S&apos;abstenir de voter</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Vote de défiance</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Voter pour le DRep
%1</translation>
    </message>
</context>
<context>
    <name>LockedScreenClassic</name>
    <message>
        <source>Device disconnected</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global password.</source>
        <translation>Votre Tessaro a été déconnecté avant d&apos;être déverrouillé. Rebranchez-le et saisissez votre mot de passe global.</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Saisissez votre code PIN global sur l&apos;appareil sélectionné</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Un autre mot de passe global est déjà enregistré. Voulez-vous le remplacer par le mot de passe saisi&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Mot de passe ou code PIN incorrect</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>Votre mot de passe global ou votre code PIN global est incorrect, veuillez réessayer</translation>
    </message>
    <message>
        <source>Tessaro %1  [%2]</source>
        <translation>Tessaro %1  [%2]</translation>
    </message>
    <message>
        <source>Welcome to your Tessaro</source>
        <translation>Bienvenue sur votre Tessaro</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biométrie disponible</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Saisissez votre mot de passe global</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Aucun appareil détecté</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Mode lecture seule</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Appareil %1 connecté %2</translation>
    </message>
    <message>
        <source> &lt;font color=&quot;%1&quot;&gt;(View only mode)&lt;/font&gt;</source>
        <translation> &lt;font color=&quot;%1&quot;&gt;(Mode lecture seule)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Initialiser le nouvel appareil&#xa0;?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Un nouvel appareil est connecté. Voulez-vous l&apos;initialiser maintenant&#xa0;? &lt;br&gt;Le portefeuille actuel sera verrouillé</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Les portefeuilles, c&apos;est pour l&apos;argent de poche.</translation>
    </message>
    <message>
        <source>Tessaro Is For Safe Keeping.</source>
        <translation>Tessaro, c&apos;est pour la garde en lieu sûr.</translation>
    </message>
    <message>
        <source>Learn more about Tessaro and the security we use to keep your tokens and coins safe.</source>
        <translation>Découvrez Tessaro et la sécurité que nous utilisons pour protéger vos jetons et vos cryptomonnaies.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Restez zen.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Direction la lune.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Je garde vos NFT.</translation>
    </message>
    <message>
        <source>Tessaro %1</source>
        <translation>Tessaro %1</translation>
    </message>
    <message>
        <source>Type your global password, then unlock: nothing was sent to your Tessaro.</source>
        <translation>Saisissez votre mot de passe global, puis déverrouillez : rien n&apos;a été envoyé à votre Tessaro.</translation>
    </message>
    <message>
        <source>The device changed: type the password again</source>
        <translation>L&apos;appareil a changé : saisissez de nouveau le mot de passe</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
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
        <translation>L&apos;appareil a détecté un portefeuille corrompu. C&apos;est un problème grave qui vous obligera à restaurer une sauvegarde. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Un problème est survenu lors de la lecture des portefeuilles, veuillez contacter l&apos;assistance avec ce message&#xa0;: %1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERREUR DE THÈME</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Le thème sélectionné «&#xa0;%1&#xa0;» est introuvable. Retour au thème par défaut.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Le thème «&#xa0;%1&#xa0;» contient une erreur de type %2 sur la propriété %3. Retour au thème par défaut</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Sélectionner un thème</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Devise fiat de comparaison</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Utiliser la biométrie</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Type d&apos;adresse Bitcoin utilisé</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio</source>
        <translation>Afficher dans le portfolio les devises sans fonds</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets</source>
        <translation>Inclure le solde des portefeuilles masqués</translation>
    </message>
    <message>
        <source>Automatic update check</source>
        <translation>Recherche automatique de mises à jour</translation>
    </message>
    <message>
        <source>Enable WalletConnect</source>
        <translation>Activer WalletConnect</translation>
    </message>
    <message>
        <source>Enable wallet name lookups</source>
        <translation>Activer la recherche de noms de portefeuilles</translation>
    </message>
    <message>
        <source>Show banners on main screen</source>
        <translation>Afficher les bannières sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Text zoom factor</source>
        <translation>Facteur de zoom du texte</translation>
    </message>
    <message>
        <source>Confirmations until accepted</source>
        <translation>Confirmations avant acceptation</translation>
    </message>
    <message>
        <source>Warn me if fee exceeds</source>
        <translation>M&apos;avertir si les frais dépassent</translation>
    </message>
    <message>
        <source>Inactivity auto log out after</source>
        <translation>Déconnexion automatique après inactivité de</translation>
    </message>
    <message>
        <source>Log events on next application start</source>
        <translation>Journaliser les événements au prochain démarrage</translation>
    </message>
    <message>
        <source>Show hidden wallets</source>
        <translation>Afficher les portefeuilles masqués</translation>
    </message>
    <message>
        <source>Show spam transactions</source>
        <translation>Afficher les transactions de spam</translation>
    </message>
    <message>
        <source>Mark ERC-20 tokens</source>
        <translation>Marquer les jetons ERC-20</translation>
    </message>
    <message>
        <source>Messages not to show again</source>
        <translation>Messages à ne plus afficher</translation>
    </message>
    <message>
        <source>Window size and position</source>
        <translation>Taille et position de la fenêtre</translation>
    </message>
    <message>
        <source>Price chart period</source>
        <translation>Période du graphique des cours</translation>
    </message>
    <message>
        <source>Side panels</source>
        <translation>Panneaux latéraux</translation>
    </message>
    <message>
        <source>Portfolio view</source>
        <translation>Vue du portfolio</translation>
    </message>
    <message>
        <source>NFT view</source>
        <translation>Vue des NFT</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Réseaux personnalisés</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Jetons personnalisés</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Devises affichées/masquées</translation>
    </message>
    <message>
        <source>Favourite currencies</source>
        <translation>Devises favorites</translation>
    </message>
    <message>
        <source>settings of a device</source>
        <translation>paramètres d&apos;un appareil</translation>
    </message>
    <message>
        <source>one other setting</source>
        <translation>un autre paramètre</translation>
    </message>
    <message numerus="yes">
        <source>%n other settings</source>
        <translation>
            <numerusform>%n autre paramètre</numerusform>
            <numerusform>%n autres paramètres</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Impossible d&apos;enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Tessaro cannot write its settings file %1. Nothing you change will be saved until the folder %2 is writable.</source>
        <translation>Tessaro ne peut pas écrire son fichier de paramètres %1. Aucune modification ne sera enregistrée tant que le dossier %2 ne sera pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. What could not be read back was left out; every setting that could be read was kept.</source>
        <translation>Votre fichier de paramètres n&apos;a pas pu être lu entièrement. Ce qui n&apos;a pas pu être relu a été ignoré&#xa0;; tous les paramètres lisibles ont été conservés.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n de plus</numerusform>
            <numerusform>%1 et %n de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. These settings could not be read back and may be missing or wrong: %1.</source>
        <translation>Votre fichier de paramètres n&apos;a pas pu être lu entièrement. Ces paramètres n&apos;ont pas pu être relus et peuvent manquer ou être erronés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>Fichier de paramètres endommagé</translation>
    </message>
    <message>
        <source>The damaged file is kept unchanged at %1.</source>
        <translation>Le fichier endommagé est conservé sans modification dans %1.</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>network</source>
        <translation>réseau</translation>
    </message>
</context>
<context>
    <name>NameRoom</name>
    <message>
        <source>A name cannot be empty.</source>
        <translation>Un nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>letters outside A to Z, &quot;&lt;&quot; and &quot;&gt;&quot; take 2 to 4 bytes each</source>
        <translation>les lettres hors de A à Z, «&#xa0;&lt;&#xa0;» et «&#xa0;&gt;&#xa0;» occupent chacune 2 à 4 octets</translation>
    </message>
    <message>
        <source>letters outside A to Z take 2 to 4 bytes each</source>
        <translation>les lettres hors de A à Z occupent chacune 2 à 4 octets</translation>
    </message>
    <message numerus="yes">
        <source>Too long: a name holds at most %n bytes, and this one takes %1 (%2).</source>
        <translation>
            <numerusform>Trop long&#xa0;: un nom contient au plus %n octet, et celui-ci en occupe %1 (%2).</numerusform>
            <numerusform>Trop long&#xa0;: un nom contient au plus %n octets, et celui-ci en occupe %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not taken: a name holds at most %n bytes, and that would take %1 (%2).</source>
        <translation>
            <numerusform>Non pris en compte&#xa0;: un nom contient au plus %n octet, et cela en occuperait %1 (%2).</numerusform>
            <numerusform>Non pris en compte&#xa0;: un nom contient au plus %n octets, et cela en occuperait %1 (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavigationPanel</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro abandonne la prise en charge d&apos;EOS et la supprimera dans la prochaine version&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Vous devez d&apos;abord activer WalletConnect dans «&#xa0;Paramètres/Paramètres de l&apos;application/Préférences&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retard</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Erreur de certificat</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Limite de requêtes de l&apos;API atteinte</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Réseaux en difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Mes NFT</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translation>Export mobile</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>Non sauvegardé</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>Sauvegardé</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Pas encore de réponse</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;ajout des définitions de jetons personnalisés. Aucune définition n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Toutes les définitions de jetons personnalisés sélectionnées ont été ajoutées.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Erreur lors de l&apos;ajout des définitions de jetons personnalisés.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Définitions de jetons personnalisés ajoutées pour </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> D&apos;autres définitions de jetons n&apos;ont pas pu être ajoutées.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Définitions de jetons personnalisés</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Jetons détectés automatiquement</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Les définitions de jetons personnalisés prises en charge suivantes ont été trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Ajouter la sélection</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupAlertGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>PopupConfirmGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Sélectionner le réseau cible</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Un nouveau portefeuille %1 sera créé avec le même mot de passe, le même code PIN et la même clé privée.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>Un portefeuille %2 (%1) avec cette adresse existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Tessaro!</source>
        <translation>Confirmez la copie du portefeuille sur votre Tessaro&#xa0;!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Portefeuille copié.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Copier le portefeuille %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>Vers le réseau</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Mot de passe actuel du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it copied the wallet, so whether the %1 wallet was made cannot be known. Once your Tessaro is unlocked again, your %1 wallets show whether the copy is there.</source>
        <translation>Votre Tessaro a été déconnecté pendant qu&apos;il copiait le portefeuille : on ne peut donc pas savoir si le portefeuille %1 a été créé. Une fois votre Tessaro de nouveau déverrouillé, vos portefeuilles %1 montrent si la copie est là.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it copied the wallet: the %1 wallet was made.</source>
        <translation>Votre Tessaro a été déconnecté juste après avoir copié le portefeuille : le portefeuille %1 a été créé.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it refused the copy, so no %1 wallet was made: %2</source>
        <translation>Votre Tessaro a été déconnecté après avoir refusé la copie : aucun portefeuille %1 n&apos;a donc été créé : %2</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Vous n&apos;avez aucun portefeuille pour le moment.
Veuillez d&apos;abord créer un portefeuille.</translation>
    </message>
    <message>
        <source>Choose currency</source>
        <translation>Choisir une devise</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Sélectionner une devise</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RÉSEAU</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Sélectionnez d&apos;abord une devise pour continuer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>DRep details</source>
        <translation>Détails du DRep</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Modifier le nom du portefeuille</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>The exchange did not give a valid address for this purchase. Please try again later or contact the exchange support.</source>
        <translation>La plateforme d&apos;échange n&apos;a pas fourni d&apos;adresse valide pour cet achat. Réessayez plus tard ou contactez l&apos;assistance de la plateforme.</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Échanger %1 contre %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Négocier</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Chargement des données de négociation, veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Aucune option de négociation disponible&#xa0;!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Une erreur s&apos;est produite lors de la récupération des paires d&apos;échange, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Aucune offre disponible pour acheter %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Vous n&apos;avez pas assez de %1 dans ce portefeuille pour l&apos;utiliser comme source.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Indisponible en mode lecture seule.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Aucune paire d&apos;échange disponible pour %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Conversion depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Achat avec&#xa0;:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Conversion vers&#xa0;:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Cryptomonnaie à acheter&#xa0;:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RÉSEAU</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Plateformes et taux disponibles pour 1.0 %1&#xa0;:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Veuillez sélectionner une devise cible.</translation>
    </message>
    <message>
        <source>1 %1 %2 </source>
        <translation>1 %1 %2 </translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 indisponible, valeur calculée affichée)</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIXE</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOTTANT</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>J&apos;ai lu et compris les &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Conditions&amp;amp;Modalités&lt;/a&gt; de %1&lt;br&gt;et je comprends que Tessaro n&apos;est en aucun cas responsable.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>Vous ne pouvez pas négocier cette devise pour le moment&#xa0;!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Tessaro is in no way liable.</source>
        <translation>Vous devez accepter les conditions et comprendre que Tessaro n&apos;est en aucun cas responsable.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Veuillez sélectionner un taux de change.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Exporter les paramètres</translation>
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
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Exporter tous les portefeuilles</translation>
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
        <translation>Corriger le solde Byron</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>Il y a %1 ADA dans des entrées de type Byron&#xa0;: ce montant ne compte pas pour les récompenses de délégation. Vous pouvez corriger cela en envoyant tous les fonds à l&apos;adresse Shelley de votre portefeuille.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Voulez-vous corriger cela&#xa0;? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Importation directe</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Importation par transfert</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Un portefeuille non sécurisé vous expose aux pirates, mais peut être utile si vous devez encore effectuer quelques dernières transactions avec un portefeuille non sécurisé sans utiliser d&apos;autre logiciel.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Tessaro. </source>
        <translation>Le meilleur choix pour la plupart des utilisateurs. Transférez vos fonds d&apos;un portefeuille existant vers une clé privée nouvellement générée qui n&apos;a jamais quitté votre Tessaro. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTER</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>TRANSFÉRER</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Détails du NFT %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <source>token</source>
        <translation>jeton</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Réseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Portefeuille&#xa0;: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nom du portefeuille&#xa0;: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nom de la collection&#xa0;: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID de la collection&#xa0;: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Aucun détail disponible.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Indisponible en mode lecture seule</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Aucun fonds disponible pour cette transaction ou portefeuille pas encore chargé.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Détails fournis par</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Changing global PIN</source>
        <translation>Modification du code PIN global</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Tessaro.</source>
        <translation>Veuillez saisir l&apos;ancien et le nouveau code PIN global sur votre Tessaro.</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Définition du code PIN/mot de passe global</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Tessaro.</source>
        <translation>Veuillez saisir le code PIN global sur votre Tessaro.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Ancien mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Nouveau mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Confirmer le nouveau mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Confirmer le mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>Le code PIN et le mot de passe globaux ont été modifiés.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new ones. If wallets are missing once it is unlocked, restore them from your backup.</source>
        <translation>Votre Tessaro a été déconnecté pendant le changement de son mot de passe et de son PIN globaux : on ne peut donc pas savoir s&apos;ils ont changé. Branchez-le et déverrouillez-le avec l&apos;ancien mot de passe et l&apos;ancien PIN ; s&apos;ils sont refusés, avec les nouveaux. S&apos;il manque des portefeuilles une fois déverrouillé, restaurez-les depuis votre sauvegarde.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its global password and PIN were being set, so whether they were set cannot be known. Plug it in again: if it asks to be set up, set them again; otherwise unlock it with the new password and PIN.</source>
        <translation>Votre Tessaro a été déconnecté pendant la définition de son mot de passe et de son PIN globaux : on ne peut donc pas savoir s&apos;ils ont été définis. Rebranchez-le : s&apos;il demande à être configuré, définissez-les de nouveau ; sinon, déverrouillez-le avec le nouveau mot de passe et le nouveau PIN.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Le mot de passe et le code PIN du portefeuille sont facultatifs, mais vivement recommandés pour plus de sécurité&#xa0;!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Ancien mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Nouveau mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Confirmer le nouveau mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Mot de passe du portefeuille modifié pour&#xa0;:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Tessaro.</source>
        <translation>Veuillez saisir l&apos;ancien et le nouveau code PIN du portefeuille sur votre Tessaro.</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt;</source>
        <translation>Tessaro abandonne la prise en charge d&apos;EOS et la supprimera dans la prochaine version. Veuillez migrer vos clés privées vers un autre portefeuille. &lt;br&gt;&lt;br&gt;Plus de détails &lt;a href=&quot;%1&quot;&gt;ici&lt;/a&gt;</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Cette fonction n&apos;est pas disponible en mode lecture seule&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Mot de passe du portefeuille</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;
Wallet address: %1&lt;br&gt;
Wallet name: %2</source>
        <translation>Saisissez le mot de passe pour vérifier que le mot de passe et le code PIN du portefeuille sont corrects.&lt;br&gt;
Adresse du portefeuille&#xa0;: %1&lt;br&gt;
Nom du portefeuille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Vérifier le portefeuille</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Veuillez saisir le code PIN du portefeuille sur votre Tessaro pour vérifier le mot de passe et le code PIN du portefeuille.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Importer une clé privée %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Créer un portefeuille</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Créer un portefeuille %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Le mot de passe et le code PIN du portefeuille sont facultatifs, mais vivement recommandés pour plus de sécurité&#xa0;!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Clé privée&#xa0;:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Description du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>ex. «&#xa0;Mon portefeuille préféré&#xa0;»</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Répéter le mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Veuillez saisir une clé privée valide</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Vous devez d&apos;abord activer le mode avancé dans «&#xa0;Paramètres/Paramètres de l&apos;application/Préférences&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Importer un portefeuille</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Sélectionnez d&apos;abord une devise.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Saisissez sur l&apos;appareil le code PIN du portefeuille qui sera utilisé pour ce nouveau portefeuille.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>Le code PIN et le mot de passe du portefeuille sont corrects.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Portefeuille créé&#xa0;!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Gardez le mot de passe et le code PIN du portefeuille en lieu sûr et en mémoire&#xa0;! Les perdre, c&apos;est perdre définitivement l&apos;accès à vos actifs&#xa0;!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Nous vous conseillons de vérifier le mot de passe/code PIN du portefeuille avant de continuer.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your wallet list shows whether the wallet was created.</source>
        <translation>Votre Tessaro a été déconnecté avant de confirmer le nouveau portefeuille. Une fois qu&apos;il sera de nouveau déverrouillé, votre liste de portefeuilles indiquera si le portefeuille a été créé.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>CECI EST LE PORTEFEUILLE BOUNTY DE TESSARO. N&apos;ENVOYEZ PAS DE FONDS À CETTE ADRESSE&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Sélectionnez une adresse de type Shelley si vous prévoyez de staker des %1&#xa0;!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Assurez-vous de recevoir les fonds sur le &lt;br&gt;réseau %1&#xa0;!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Seuls les NFT %1 sont pris en charge nativement&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>Impossible d&apos;écrire dans le fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Veuillez m&apos;envoyer</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>À mon adresse</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Assurez-vous d&apos;envoyer les fonds sur le réseau %1&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>This wallet was not found on the device.</source>
        <translation>Ce portefeuille est introuvable sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Veuillez saisir le code PIN du portefeuille sur votre Tessaro pour vérifier le mot de passe et le code PIN du portefeuille.</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Mot de passe du portefeuille</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Vérifier le portefeuille</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Saisissez le mot de passe pour vérifier que le mot de passe et le code PIN du portefeuille sont corrects.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Nom du portefeuille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Adresse du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Vous essayez de copier l&apos;adresse du portefeuille bounty de Tessaro. Vous ne devez PAS envoyer de fonds à cette adresse&#xa0;!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIÉ&#xa0;!</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Tessaro</source>
        <translation>Cliquez ici pour vérifier les adresses sur votre Tessaro</translation>
    </message>
    <message>
        <source>Confirm addresses on your Tessaro</source>
        <translation>Confirmez les adresses sur votre Tessaro</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Type d&apos;adresse&#xa0;:</translation>
    </message>
    <message>
        <source>No QR code can be made of this address.</source>
        <translation>Impossible de générer un code QR pour cette adresse.</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Par bonne pratique, nous vous recommandons de vérifier le portefeuille avant de recevoir des fonds.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Indisponible en mode lecture seule</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>CECI EST LE PORTEFEUILLE BOUNTY DE TESSARO. N&apos;ENVOYEZ PAS DE FONDS À CETTE ADRESSE&#xa0;!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Le code PIN et le mot de passe du portefeuille sont corrects.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Veuillez choisir une destination</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Fichiers image (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 sur le réseau %2</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it was to show the addresses, so they were not verified. Before you share an address, verify it on your Tessaro once it is connected and unlocked.</source>
        <translation>Votre Tessaro a été déconnecté alors qu&apos;il devait montrer les adresses : elles n&apos;ont donc pas été vérifiées. Avant de partager une adresse, vérifiez-la sur votre Tessaro une fois qu&apos;il est connecté et déverrouillé.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it showed the addresses and you confirmed them there.</source>
        <translation>Votre Tessaro a été déconnecté juste après avoir montré les adresses, que vous y avez confirmées.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it answered that the addresses were not shown, so they were not verified: %1</source>
        <translation>Votre Tessaro a été déconnecté après avoir répondu que les adresses n&apos;avaient pas été montrées : elles n&apos;ont donc pas été vérifiées : %1</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the addresses, so they were not verified: %1</source>
        <translation>Votre Tessaro n&apos;a pas montré les adresses : elles n&apos;ont donc pas été vérifiées : %1</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>Restore your TESSARO</source>
        <translation>Restaurer votre TESSARO</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>PARTIES MANQUANTES&#xa0;:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>IMPORTÉES AVEC SUCCÈS %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scannez ou importez au moins une image pour voir les parties manquantes.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Vous avez scanné toutes les parties de la sauvegarde. Vous pouvez maintenant cliquer sur Restaurer&#xa0;!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Vous devez scanner toutes les parties. Celle-ci manque encore.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Veuillez choisir un fichier contenant des codes QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Fichiers image (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Veuillez brancher une webcam sur votre ordinateur. Notez que vous devrez peut-être redémarrer l&apos;application Tessaro après avoir branché une webcam.</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Sauvegarde sans nom)</translation>
    </message>
    <message>
        <source>Restore your Tessaro</source>
        <translation>Restaurer votre Tessaro</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Aucune sauvegarde trouvée sur la carte MicroSD.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Chargement des sauvegardes...</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Carte SD manquante</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Aucune carte SD n&apos;a été détectée.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Échec de la lecture de la MicroSD&#xa0;!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>La lecture de la carte MicroSD a échoué&#xa0;: la carte est peut-être endommagée, corrompue ou mal insérée.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Sélectionnez d&apos;abord une sauvegarde&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup your Tessaro</source>
        <translation>Sauvegarder votre Tessaro</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Où voulez-vous enregistrer les codes QR générés&#xa0;?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Avertissement&#xa0;: les fichiers existants seront écrasés&#xa0;!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Image(s)</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nom de la sauvegarde</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Veuillez choisir un nom pour votre sauvegarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ce montant est trop élevé pour cette paire d&apos;échange.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Une erreur s&apos;est produite lors de la récupération des taux de change, veuillez réessayer plus tard. Si cela se reproduit, veuillez envoyer un rapport de bug mentionnant l&apos;erreur suivante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Envoyer %1</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Cette fonction n&apos;est pas disponible en mode lecture seule&#xa0;!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Impossible d&apos;obtenir les sorties non dépensées depuis le serveur. Êtes-vous connecté à Internet&#xa0;?</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIXE</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOTTANT</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID du jeton&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID du jeton&#xa0;: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Vers le pool nommé&#xa0;: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Vers le pool d&apos;ID&#xa0;:
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>De (%1)</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>ex. %1</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Adresse de retour</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Montant minimum&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Tag de destination</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>L&apos;adresse de destination ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>ex. «&#xa0;Ma transaction n° 512&#xa0;»</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>ex. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Limite de gas</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>AVERTISSEMENT&#xa0;: échec de la récupération des frais de réseau, vous devrez indiquer manuellement les frais de transaction.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Prix du gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Pourboire de transaction</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Frais de transaction</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Chargement du taux en direct...</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Modifier le montant</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Utiliser les récompenses</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Inclure les récompenses de staking dans la transaction.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Vous devez participer à la gouvernance on-chain.</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Définir le TTL à</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Utiliser une autre adresse de retour</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Activez le mode avancé pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Vous devez d&apos;abord activer le mode avancé dans «&#xa0;Paramètres/Paramètres de l&apos;application/Préférences&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Vérification de la transaction...</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>Ce n&apos;est pas une adresse %1 valide.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Veuillez utiliser ici une adresse %1 valide&#xa0;!</translation>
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
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Votre journal a été envoyé.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Erreur inconnue. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Fichier journal corrompu.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Erreur lors de l&apos;envoi du fichier journal.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Erreur lors de l&apos;envoi du journal. Le fichier est trop volumineux. Veuillez utiliser un service d&apos;hébergement de fichiers externe.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Si vous n&apos;avez pas de numéro de ticket, contactez d&apos;abord l&apos;assistance.</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Envoyer le fichier journal</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Tessaro support. Only do this if requested by the support team!</source>
        <translation>Ce formulaire enverra vos journaux de débogage à l&apos;assistance Tessaro. Ne le faites que si l&apos;équipe d&apos;assistance vous le demande&#xa0;!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Numéro de ticket&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Saisissez ici votre numéro de ticket</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Description (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Décrivez ici le problème</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Numéro de ticket introuvable.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Cliquez ici pour ouvrir votre ticket</translation>
    </message>
    <message>
        <source>The ticket could not be checked, so no log was sent. Please try again later.</source>
        <translation>Le ticket n&apos;a pas pu être vérifié, aucun journal n&apos;a donc été envoyé. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Envoyer le NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Désinscrire</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>ÊTES-VOUS ABSOLUMENT SÛR DE VOULOIR CONTINUER&#xa0;?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Vous signez des données binaires&#xa0;! Cliquez ici pour copier les données dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Cliquez ici pour copier les données dans le presse-papiers&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Vous signez les données suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>The message held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>Le message contenait des caractères qui masquent ou réordonnent le texte&#xa0;; ils sont affichés sous la forme [U+...].</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Saisissez le mot de passe du portefeuille pour&lt;/b&gt;&#xa0;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Requested by %1</source>
        <translation>Demandé par %1</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Signer la transaction</translation>
    </message>
    <message>
        <source>The site receives the signed transaction and broadcasts it itself, whenever it chooses. Nothing is broadcast from Tessaro.</source>
        <translation>Le site reçoit la transaction signée et la diffuse lui-même, quand il le souhaite. Tessaro ne diffuse rien.</translation>
    </message>
    <message>
        <source>The message is empty: the site asks for a signature over no data.</source>
        <translation>Le message est vide&#xa0;: le site demande une signature sur aucune donnée.</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Unknown exchange</source>
        <translation>Plateforme d&apos;échange inconnue</translation>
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
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Tessaro.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Veuillez confirmer ou rejeter la transaction sur votre Tessaro.&lt;br&gt; Voici les données de la transaction pour référence&#xa0;:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Transaction d&apos;échange vérifiée par</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresse du contrat</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Adresse du jeton</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>Chain ID</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Montant de départ</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Générer un compte de jeton pour</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Déléguer au DRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Gouvernance</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Toujours s&apos;abstenir de voter</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Toujours voter la défiance</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transférer à</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Approuver le transfert à</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Inscrire l&apos;adresse</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Désinscrire l&apos;adresse</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Déléguer au pool</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Retirer les récompenses</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Montant d&apos;arrivée</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> Env.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Tag de destination</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID du jeton</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Inclus dans la transaction&#xa0;:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Frais de relais</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Contient des données inconnues fournies par un tiers&#xa0;!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Limite de gas</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Prix du gas</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Pourboire</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Frais de création de compte</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>Statut KYC</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Il se peut que vous deviez fournir des informations supplémentaires à %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Frais max.</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Offre valable jusqu&apos;au</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Terms and Conditions&lt;/a&gt; &lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>J&apos;ai lu et compris les &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Conditions générales&lt;/a&gt; de %1 &lt;br&gt;et je comprends que Tessaro n&apos;est en aucun cas responsable.</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>The time an exchange offer has left, minutes:seconds.</extracomment>
        <translation>encore %1:%2</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 à %3</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>JE REFUSE</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>J&apos;ACCEPTE</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>This is not valid hex data!</source>
        <translation>Ce ne sont pas des données hexadécimales valides&#xa0;!</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Signer un message</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Sélectionnez le type de %1&#xa0;:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>signature</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Données hex</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Saisissez le message à signer&#xa0;:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Signature du message</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Copier la clé publique</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clé publique&#xa0;:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Copier la signature</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Signature&#xa0;:</translation>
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
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Frais fixes</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>RETIRÉ</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>EN RETRAIT</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Ce portefeuille est actuellement occupé à déléguer&#xa0;! Veuillez réessayer plus tard&#xa0;!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Ce portefeuille est déjà délégué au pool sélectionné&#xa0;!</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Détails du pool de staking</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Afficher l&apos;ID du pool de staking</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Afficher le hash du pool de staking</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Cliquez ici pour copier la valeur dans le presse-papiers</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Coût fixe</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Stake actif</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Le stake actuellement utilisé par le pool. L&apos;état a été figé lors de l&apos;époque précédente.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Pledge</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Date de retrait</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Portefeuille délégué</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID du portefeuille</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Récompenses de staking</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Prochaine délégation</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID du prochain pool délégué</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Ce portefeuille est déjà délégué à ce pool&#xa0;!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Envoyé à</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Reçu de</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRÉER UN COMPTE</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>ÉCHANGÉ EN</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>ÉCHANGÉ DEPUIS</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>INSCRIPTION</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DÉSINSCRIPTION</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DÉLÉGATION</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DÉLÉGATION DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROUVÉ POUR TRANSFERT</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERT SORTANT</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT envoyé à</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT reçu de</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>Cette action marquera cette transaction comme spam et la masquera de la liste des transactions&#xa0;! Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Détails de la transaction</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Marquer comme non spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Marquer comme spam</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Préparation de la mise à jour...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>L&apos;application est prête pour la mise à jour. Cliquez sur Confirmer pour fermer l&apos;application.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Mise à jour en cours</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>ACTION REQUISE SUR L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Veuillez saisir votre code PIN pour signer les données.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Cette fonction n&apos;est pas disponible en mode lecture seule&#xa0;!</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Portefeuille&#xa0;: %1</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>URL WalletConnect&#xa0;: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Veuillez saisir ici l&apos;URL WalletConnect</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Veuillez sélectionner le ou les portefeuilles à utiliser avec WalletConnect&#xa0;:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Devise&#xa0;: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBLIGATOIRE</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>FACULTATIF</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Veuillez scanner ou coller l&apos;URL WalletConnect avant de continuer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Disconnect first!</source>
        <translation>Déconnectez d&apos;abord&#xa0;!</translation>
    </message>
    <message>
        <source>Not served by this wallet, left out: %1</source>
        <translation>Non prises en charge par ce portefeuille, laissées de côté : %1</translation>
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
        <translation>Responsabilité</translation>
    </message>
    <message>
        <source>The Tessaro application is provided &quot;as is&quot;. To the fullest extent permitted by law, neither WalletConnect nor Tessaro makes any warranty, express or implied, including any implied warranty of merchantability, of fitness for a particular purpose or of non-infringement.&lt;br&gt;&lt;br&gt;Neither WalletConnect nor Tessaro nor its suppliers shall be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if they have been advised that such loss may occur.&lt;br&gt;&lt;br&gt;In this notice, consequential loss means any indirect loss, any real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whatever the legal ground.&lt;br&gt;&lt;br&gt;Some jurisdictions do not allow such exclusions or limitations, so they may not apply to you.</source>
        <translation>L&apos;application Tessaro est fournie «&#xa0;en l&apos;état&#xa0;». Dans toute la mesure permise par la loi, ni WalletConnect ni Tessaro n&apos;offrent de garantie, expresse ou implicite, y compris toute garantie implicite de qualité marchande, d&apos;adéquation à un usage particulier ou d&apos;absence de contrefaçon.&lt;br&gt;&lt;br&gt;Ni WalletConnect, ni Tessaro, ni leurs fournisseurs ne sauraient être tenus responsables d&apos;une perte indirecte subie par vous ou par un tiers et découlant de l&apos;utilisation ou de l&apos;impossibilité d&apos;utiliser l&apos;application et le service, même s&apos;ils ont été informés de la possibilité d&apos;une telle perte.&lt;br&gt;&lt;br&gt;Dans le présent avis, on entend par perte indirecte toute perte indirecte, toute perte réelle ou anticipée de profit, d&apos;avantage, de revenu, d&apos;activité, de clientèle, d&apos;opportunité, d&apos;économies, de réputation ou d&apos;usage, ainsi que toute perte ou corruption de données, quel qu&apos;en soit le fondement juridique.&lt;br&gt;&lt;br&gt;Certaines juridictions n&apos;autorisent pas de telles exclusions ou limitations&#xa0;; elles peuvent donc ne pas s&apos;appliquer à vous.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>J&apos;ai compris&#xa0;!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Vous devez comprendre les risques de responsabilité avant d&apos;activer cette fonction.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Montant trop faible dans le portefeuille sélectionné&#xa0;!
Veuillez sélectionner un autre portefeuille ou approvisionner d&apos;abord celui-ci.</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Aucune offre disponible pour acheter %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Vous n&apos;avez pas assez de %1 dans ce portefeuille pour l&apos;utiliser comme source.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Vous n&apos;avez pour le moment aucun portefeuille pour stocker des %1. 
Cliquez sur «&#xa0;%2&#xa0;» pour créer un portefeuille.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Sélectionner un portefeuille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>OTHER</source>
        <translation>AUTRES</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Favoris uniquement</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Grouper par réseau</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Devise </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Variation </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valeur </translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Saisissez ici pour rechercher une devise...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Mon portfolio</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>VOTRE VALEUR TOTALE</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro abandonne la prise en charge d&apos;EOS et la supprimera dans la prochaine version&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>network</source>
        <translation>réseau</translation>
    </message>
</context>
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
        <translation>configuration des plateformes d&apos;échange</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>préchargement de 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>all your crypto are belong to us</translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation>votre quorle de confiance</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>jamais je ne lâcherai vos clés</translation>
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
        <source>i&apos;m in it for the technology</source>
        <translation>moi, c&apos;est pour la technologie</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>préparez votre Lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>vroum vroum</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>préparation des fonds pour la suite</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>téléchargement de toute la blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>hodl bon, s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation>c&apos;est moi, Tessaro&#xa0;!</translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation>contient du Quennic</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>par le pouvoir de la blockchain&#xa0;!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>préparation d&apos;un plan rusé...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Tessaro&apos;</source>
        <translation>ça se prononce «&#xa0;Tessaro&#xa0;»</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>libérez vos cryptos</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>essai de SCE sur AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>grand central station</translation>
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
        <translation>ozzo fennik</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>veuillez patienter, rembobinage de la bande</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Vous ne pouvez exécuter qu&apos;une seule instance de l&apos;application&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ERREUR&#xa0;!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Erreur %1 lors de l&apos;initialisation de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
</context>
<context>
    <name>ReceiveNames</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIÉ&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ReceiveSheet</name>
    <message>
        <source>To this address:</source>
        <translation>À cette adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Type d&apos;adresse&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RestoreSequence</name>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Voulez-vous vraiment restaurer votre appareil&#xa0;?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR TESSARO!</source>
        <translation>CELA EFFACERA TOUTES LES DONNÉES DE VOTRE TESSARO&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm restoration on your Tessaro.</source>
        <translation>Confirmez la restauration sur votre Tessaro.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RESTAURATION RÉUSSIE</translation>
    </message>
    <message>
        <source>Your Tessaro was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Votre Tessaro a été restauré à partir de la sauvegarde.&lt;br&gt;&lt;br&gt;Veillez à &lt;b&gt;utiliser les mots de passe et codes PIN tels qu&apos;ils étaient au moment de la sauvegarde&lt;/b&gt; utilisée pour cette restauration.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are missing.</source>
        <translation>Votre Tessaro a été déconnecté pendant la restauration : on ne peut donc pas savoir quelle part de la sauvegarde a été restaurée. Connectez et déverrouillez votre Tessaro, vérifiez votre liste de portefeuilles et restaurez de nouveau s&apos;il en manque.</translation>
    </message>
</context>
<context>
    <name>SendAddressField</name>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>L&apos;adresse contient des espaces&#xa0;!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Cliquez ici pour supprimer les espaces&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SendTargetWallet</name>
    <message>
        <source>Target wallet</source>
        <translation>Portefeuille cible</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Afficher/masquer les devises</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Rétablir les avertissements</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Ajouter/modifier des réseaux personnalisés</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Ajouter/modifier des jetons personnalisés</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Renommer l&apos;appareil</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Modifier mot de passe/PIN global</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Restaurer l&apos;appareil</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formater la carte SD</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Sauvegarder l&apos;appareil</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Halte-là</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Mode lecture seule</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Supprimer des sauvegardes</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Voulez-vous vraiment réinitialiser toutes les fenêtres de confirmation «&#xa0;Ne plus afficher&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>La modification du code PIN global est une opération sensible qui exige que le firmware et le logiciel soient compatibles. Veuillez mettre à jour votre firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>La modification du code PIN global est une opération sensible&#xa0;!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>SI VOUS OUBLIEZ VOTRE CODE PIN GLOBAL OU DÉBRANCHEZ L&apos;APPAREIL PENDANT LE CHIFFREMENT, TOUS VOS PORTEFEUILLES SERONT DÉFINITIVEMENT PERDUS&#xa0;!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> CONFIRMEZ QUE VOUS AVEZ EFFECTUÉ UNE SAUVEGARDE AVANT DE CONTINUER&#xa0;!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Modifier le mot de passe/code PIN global</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Modifier le nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Tessaro</source>
        <translation>Confirmez le nouveau nom de l&apos;appareil sur votre Tessaro</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Appareil occupé</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Lecture de la carte SD...</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %n backups, are you sure you want to format (erase) it?</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: cette carte SD contient %n sauvegarde. Voulez-vous vraiment la formater (l&apos;effacer)&#xa0;?</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: cette carte SD contient %n sauvegardes. Voulez-vous vraiment la formater (l&apos;effacer)&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Voulez-vous vraiment formater (effacer) cette carte SD&#xa0;?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Tessaro.</source>
        <translation>Veuillez confirmer le formatage sur votre Tessaro.</translation>
    </message>
    <message>
        <source>There are no backup pages to make.</source>
        <translation>Aucune page de sauvegarde à créer.</translation>
    </message>
    <message>
        <source>A backup page could not be drawn. Please start the backup again.</source>
        <translation>Une page de sauvegarde n&apos;a pas pu être dessinée. Veuillez relancer la sauvegarde.</translation>
    </message>
    <message>
        <source>A backup page could not be captured. Please start the backup again.</source>
        <translation>Une page de sauvegarde n&apos;a pas pu être capturée. Veuillez relancer la sauvegarde.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Le nom de l&apos;appareil a été modifié.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>Aucune carte SD n&apos;a été détectée</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Une erreur non spécifiée s&apos;est produite lors de la récupération des sauvegardes&#xa0;; veuillez contacter l&apos;assistance et lui transmettre ces informations&#xa0;: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>La carte SD a été formatée&#xa0;; vous pouvez maintenant l&apos;utiliser pour vos sauvegardes.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
    <message>
        <source>Tessaro firmware (*.bin)</source>
        <translation>Firmware Tessaro (*.bin)</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Consultez votre appareil pour les instructions suivantes.</translation>
    </message>
    <message>
        <source>Tessaro settings</source>
        <translation>Paramètres de Tessaro</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Firmware de l&apos;appareil</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Afficher/masquer devises</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Rétablir les avertissements</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>Réseaux personnalisés</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>Jetons personnalisés</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Renommer l&apos;appareil</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>PIN/mot de passe global</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Sauvegarder l&apos;appareil</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Restaurer l&apos;appareil</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Effacer des sauvegardes</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formater la carte SD</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>Licences open source</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Choisissez l&apos;un des &lt;b&gt;paramètres&lt;/b&gt; à gauche.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows the old one.</source>
        <translation>Votre Tessaro a été déconnecté pendant qu&apos;on le renommait : on ne peut donc pas savoir s&apos;il a pris le nouveau nom. Une fois connecté et déverrouillé, la liste des appareils montre son nom ; renommez-le de nouveau s&apos;il affiche l&apos;ancien.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot be known. Connect and unlock your Tessaro, then format the card again before you back up to it.</source>
        <translation>Votre Tessaro a été déconnecté pendant qu&apos;il formatait la carte SD : on ne peut donc pas savoir si la carte a été formatée. Connectez et déverrouillez votre Tessaro, puis formatez de nouveau la carte avant d&apos;y sauvegarder.</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>ENVOYER</translation>
    </message>
</context>
<context>
    <name>TSAmountValidator</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Not an amount. Write it as %1.</source>
        <translation>Ce n&apos;est pas un montant. Écrivez-le sous la forme %1.</translation>
    </message>
    <message>
        <source>This amount can be read two ways. Write it as %1.</source>
        <translation>Ce montant peut se lire de deux façons. Écrivez-le sous la forme %1.</translation>
    </message>
    <message>
        <source>Write the amount as %1.</source>
        <translation>Écrivez le montant sous la forme %1.</translation>
    </message>
    <message>
        <source>Whole numbers only.</source>
        <translation>Nombres entiers uniquement.</translation>
    </message>
    <message numerus="yes">
        <source>At most %n decimal places.</source>
        <translation>
            <numerusform>Au plus %n décimale.</numerusform>
            <numerusform>Au plus %n décimales.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a digit before the decimal separator.</source>
        <translation>Écrivez un chiffre avant le séparateur décimal.</translation>
    </message>
    <message numerus="yes">
        <source>Too long: at most %n characters.</source>
        <translation>
            <numerusform>Trop long&#xa0;: au plus %n caractère.</numerusform>
            <numerusform>Trop long&#xa0;: au plus %n caractères.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSApplication</name>
    <message>
        <source>Keeping your crypto fresh and your quorle in sync</source>
        <translation>Vos cryptos restent fraîches et votre quorle synchronisé</translation>
    </message>
</context>
<context>
    <name>TSBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>ACTION REQUISE SUR L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Veuillez suivre les instructions sur votre appareil pour poursuivre la sauvegarde.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nom de la sauvegarde</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Veuillez choisir un nom pour votre sauvegarde</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Votre sauvegarde a échoué avec une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sauvegarde réussie</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Tessaro and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Votre sauvegarde s&apos;est terminée avec succès. Retirez la carte MicroSD du Tessaro et rangez-la en lieu sûr. N&apos;oubliez pas que le chiffrement de la MicroSD n&apos;est pas plus fort que votre combinaison mot de passe/code PIN&#xa0;!</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>CRÉATION DE LA SAUVEGARDE</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Veuillez patienter... </translation>
    </message>
    <message>
        <source>These backup pages could not be saved: %1</source>
        <translation>Ces pages de sauvegarde n&apos;ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Backup not printed</source>
        <translation>Sauvegarde non imprimée</translation>
    </message>
    <message>
        <source>The backup pages were not printed, so this backup is not on paper. Start the backup again to print it.</source>
        <translation>Les pages de sauvegarde n&apos;ont pas été imprimées&#xa0;: cette sauvegarde n&apos;existe donc pas sur papier. Relancez la sauvegarde pour l&apos;imprimer.</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Votre sauvegarde s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Mettre à jour l&apos;appareil en lecture seule&#xa0;?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Un appareil en lecture seule a été détecté. Voulez-vous le mettre à jour selon la sauvegarde actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Saisissez votre nouveau mot de passe pour le mode lecture seule. Ce mot de passe servira à déverrouiller votre appareil en mode lecture seule.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Tessaro has an SD card inserted.</source>
        <translation>Sauvegarde les données CHIFFRÉES de vos portefeuilles sur une &lt;b&gt;carte SD&lt;/b&gt;. Avant de sauvegarder, assurez-vous qu&apos;une carte SD est insérée dans votre Tessaro.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Cette option &lt;b&gt;MARQUERA&lt;/b&gt; vos portefeuilles comme sauvegardés.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Sauvegarde les données CHIFFRÉES de vos portefeuilles dans une série de &lt;b&gt;codes QR&lt;/b&gt;. Une fois imprimés, ils peuvent être conservés en lieu sûr.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Cette option &lt;b&gt;NE MARQUERA PAS&lt;/b&gt; vos portefeuilles comme sauvegardés. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the backup. The backup was not completed; back up again once your Tessaro is connected and unlocked.</source>
        <translation>Votre Tessaro a été déconnecté pendant la sauvegarde. La sauvegarde n&apos;a pas été terminée&#xa0;; refaites-la une fois votre Tessaro connecté et déverrouillé.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after the backup: the backup was written to the MicroSD card. Please remove the card from the Tessaro and store it someplace safe.</source>
        <translation>Votre Tessaro a été déconnecté juste après la sauvegarde : la sauvegarde a été écrite sur la carte MicroSD. Retirez la carte du Tessaro et rangez-la en lieu sûr.</translation>
    </message>
</context>
<context>
    <name>TSComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Saisissez ici pour rechercher</translation>
    </message>
</context>
<context>
    <name>TSCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>ID inconnu&#xa0;: 0x</translation>
    </message>
</context>
<context>
    <name>TSCustomNetworksSettings</name>
    <message>
        <source>(modified)</source>
        <translation>(modifié)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(prédéfini)</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>Modification de %1</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Ajout d&apos;un nouveau réseau personnalisé</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>Le Chain ID ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>Le Chain ID est trop grand&#xa0;!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Le nom du réseau ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>L&apos;URL RPC ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Le symbole ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Le nombre de décimales ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Le nombre de décimales ne doit pas dépasser 77&#xa0;!</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Une erreur s&apos;est produite&#xa0;; veuillez contacter l&apos;assistance et lui transmettre ces informations&#xa0;: 0x%1</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Un réseau avec ce Chain ID existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>L&apos;URL RPC n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>Le Chain ID n&apos;est pas valide&#xa0;! Le RPC a renvoyé l&apos;ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>La clé d&apos;API n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Avertissement&#xa0;: l&apos;URL de l&apos;explorateur n&apos;est pas valide&#xa0;! Seules les informations de base du portefeuille seront disponibles.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Réseau ajouté.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Réseau mis à jour.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Supprimer le réseau %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Voulez-vous vraiment supprimer ce réseau&#xa0;? Toutes les définitions de jetons personnalisés de ce réseau seront également supprimées.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Réseau supprimé.</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Paramètres du réseau réinitialisés.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Sélectionner un réseau</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Ajouter un réseau personnalisé</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>Chain ID (obligatoire)&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Saisissez ici le Chain ID&#xa0;: chiffres uniquement, sans espaces&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Impossible de modifier la valeur d&apos;un réseau prédéfini</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Nom du réseau (obligatoire)&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Saisissez ici le nom du réseau</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>URL RPC (obligatoire)&#xa0;:</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Laissez vide pour utiliser l&apos;URL RPC par défaut</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Saisissez ici l&apos;URL RPC</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Symbole (obligatoire)&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Saisissez ici le symbole</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Décimales&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Saisissez ici le nombre de décimales</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL de l&apos;explorateur (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Laissez vide pour utiliser l&apos;URL de l&apos;explorateur par défaut</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Saisissez ici l&apos;URL de l&apos;explorateur</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>Clé d&apos;API (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Saisissez ici votre clé d&apos;API %1, si vous en avez une</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Mettre à jour le réseau</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Enregistrer le réseau</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>RPC host cannot be found!</source>
        <translation>L&apos;hôte RPC est introuvable&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresse du contrat</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Adresse du jeton</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>%2 %1&#xa0;: valeur non valide.</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Aucun portefeuille détecté</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Ajout d&apos;un nouveau jeton</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Modification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Définitions de jetons personnalisés</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Ce type de jeton n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Aucun portefeuille de ce type n&apos;existe.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Jeton obsolète&#xa0;!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Ce jeton semble obsolète et n&apos;est plus utilisé, ou il a migré vers sa propre blockchain&#xa0;!</translation>
    </message>
    <message>
        <source>for more information.</source>
        <translation>pour en savoir plus.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Voulez-vous continuer malgré tout&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Veuillez saisir le nombre de décimales</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Nombre de décimales non valide</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Veuillez saisir le nom complet</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Veuillez saisir le nom court</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Jeton personnalisé créé.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Jeton personnalisé enregistré.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Voulez-vous vraiment supprimer ce jeton&#xa0;? Cela n&apos;affectera pas le solde du jeton et vous pourrez toujours le rajouter plus tard.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Jeton supprimé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Recherche de nouvelles définitions de jetons... veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Aucune nouvelle définition de jeton personnalisé n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Sélectionner un réseau</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Réseau sélectionné</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Sélectionner un type de jeton</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Type de jeton sélectionné</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Sélectionner un jeton</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Jeton sélectionné</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Ajouter un nouveau jeton %1 personnalisé</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Veuillez saisir %1 ici</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Recherche des informations du symbole...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Recherche des informations du contrat...</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Certains champs n&apos;ont pas pu être obtenus automatiquement&#xa0;; veuillez saisir ces informations manuellement.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Impossible de récupérer les données du contrat&#xa0;; veuillez saisir les informations manuellement.</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Les informations suivantes ont été obtenues automatiquement depuis la blockchain&#xa0;:</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Type de jeton non pris en charge.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Décimales&#xa0;:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Nom complet&#xa0;:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Nom court / ticker&#xa0;:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>internal error TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Un jeton avec cette adresse de contrat existe déjà sous le nom «&#xa0;%1&#xa0;».

 Voulez-vous plutôt l&apos;activer&#xa0;?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Le jeton %1 a été activé</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Un jeton avec cette adresse de contrat existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Le jeton %1 n&apos;a pas été activé</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Un jeton portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Une erreur inconnue s&apos;est produite&#xa0;; veuillez contacter l&apos;assistance et lui transmettre ces informations&#xa0;: 0x%1</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Sélectionnez d&apos;abord un réseau</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Détection automatique indisponible sur le réseau %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Enregistrer le jeton</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>TSDataView</name>
    <message>
        <source>network</source>
        <translation>réseau</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nom de la collection&#xa0;: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID de la collection&#xa0;: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this TSListView or it doesn&apos;t exists!</source>
        <translation>Vous n&apos;avez pas sélectionné de type de délégué pour ce TSListView, ou il n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>cet article</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Le type de portefeuille parent %1 de ce portefeuille ne contient pas assez de fonds pour envoyer ce jeton. Veuillez envoyer des %2 au portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Le type de portefeuille parent %1 de ce portefeuille ne contient pas assez de fonds pour envoyer ce jeton. Veuillez envoyer des %1 au portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Pour plus d&apos;informations, veuillez consulter </translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Pour plus d&apos;informations, veuillez consulter %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Aucun pool de staking disponible&#xa0;! Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Confirmez le nouveau nom du portefeuille sur votre Tessaro</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Collection&#xa0;: %1</translation>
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
        <translation>CLUF</translation>
    </message>
</context>
<context>
    <name>TSExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>Veuillez choisir les paramètres à exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Jetons personnalisés</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Réseaux personnalisés</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Devises affichées/masquées</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Appareil en lecture seule</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Sélectionnez au moins un type de paramètre à exporter</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Générer des QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Erreur lors de la création des données d&apos;exportation. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Le fichier de paramètres a été enregistré.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>L&apos;enregistrement du fichier de paramètres a échoué.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the export. No settings file was saved.</source>
        <translation>Votre Tessaro a été déconnecté pendant l&apos;exportation. Aucun fichier de paramètres n&apos;a été enregistré.</translation>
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
        <translation>Dollar américain</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Yuan chinois</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Rouble russe</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Dollar australien</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Roupie indienne</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Dollar de Hong Kong</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Won sud-coréen</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Rand sud-africain</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Peso mexicain</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Dollar de Singapour</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Livre turque</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Réal brésilien</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Dollar néo-zélandais</translation>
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
        <translation>Vos paramètres ont été importés&#xa0;!</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Restaure vos paramètres exportés à partir d&apos;un fichier.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restaure vos paramètres à partir d&apos;une série de codes QR imprimés. Vous aurez besoin d&apos;une caméra ou de photos des pages.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Les paramètres suivants peuvent être importés&#xa0;:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Jetons personnalisés</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Réseaux personnalisés</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Devises affichées/masquées</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Appareil en lecture seule</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Le fichier d&apos;importation ne contient pas de données de ce type de paramètre</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Veuillez brancher une webcam sur votre ordinateur. Notez que vous devrez peut-être redémarrer l&apos;application Tessaro après avoir branché une webcam.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>IMPORTÉES %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scannez ou importez au moins une image pour voir les parties manquantes.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Vous devez scanner toutes les parties. Celle-ci manque encore.</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Importation des données... veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Aucune donnée exploitable détectée</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Sélectionnez au moins un type de paramètre à importer</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Saisissez votre nouveau mot de passe pour l&apos;appareil en lecture seule. Ce mot de passe servira à déverrouiller votre appareil en lecture seule.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Erreur lors de l&apos;importation des données de paramètres. (Fichier %1)</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Charger depuis une image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Veuillez choisir un fichier contenant des codes QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Fichiers image (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. Nothing was imported.</source>
        <translation>Votre Tessaro a été déconnecté pendant l&apos;importation. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. The import finished all the same: your settings were imported.</source>
        <translation>Votre Tessaro a été déconnecté pendant l&apos;importation. L&apos;importation s&apos;est tout de même terminée&#xa0;: vos paramètres ont été importés.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected once the import had finished: your settings were imported.</source>
        <translation>Votre Tessaro a été déconnecté une fois l&apos;importation terminée : vos paramètres ont été importés.</translation>
    </message>
    <message>
        <source>The view-only device was created; the lock screen lists it.</source>
        <translation>L&apos;appareil en lecture seule a été créé ; l&apos;écran de verrouillage l&apos;affiche.</translation>
    </message>
    <message>
        <source>No view-only device was created.</source>
        <translation>Aucun appareil en lecture seule n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Whether the view-only device was created cannot be known: if the lock screen does not list it, import the file again once your Tessaro is connected and unlocked.</source>
        <translation>Impossible de savoir si l&apos;appareil en lecture seule a été créé : si l&apos;écran de verrouillage ne l&apos;affiche pas, importez de nouveau le fichier une fois votre Tessaro connecté et déverrouillé.</translation>
    </message>
</context>
<context>
    <name>TSLib</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - limite de requêtes atteinte&#xa0;!</translation>
    </message>
    <message>
        <source>the service</source>
        <translation>le service</translation>
    </message>
    <message>
        <source>, but it is too large to show</source>
        <translation>, mais il est trop volumineux pour être affiché</translation>
    </message>
    <message>
        <source>, but some records could not be read</source>
        <translation>, mais certains enregistrements n&apos;ont pas pu être lus</translation>
    </message>
</context>
<context>
    <name>TSLicences</name>
    <message>
        <source>OSS licenses</source>
        <translation>Licences open source</translation>
    </message>
</context>
<context>
    <name>TSNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Sélectionnez le dossier où enregistrer les fichiers</translation>
    </message>
</context>
<context>
    <name>TSPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
</context>
<context>
    <name>TSPreferences</name>
    <message>
        <source>Select theme</source>
        <translation>Sélectionner un thème</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Devise fiat de comparaison</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Traduit par IA</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Utiliser la biométrie</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Ne pas utiliser</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Toujours utiliser</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Utiliser pour cette session</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Effacer et ne pas utiliser</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Actuellement N/D</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Mettez d&apos;abord à jour le firmware</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>À configurer dans le système</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Consentement requis</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.&lt;/li&gt;    &lt;li&gt;This feature enhances security by allowing only you to access your stored credentials.&lt;/li&gt;    &lt;li&gt;You can disable biometric authentication at any time in your system settings or Tessaro Desktop Application.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>En activant l&apos;authentification biométrique (comme Touch ID ou Face ID sur macOS, ou Windows Hello sur Windows), vous consentez à utiliser les fonctions de sécurité biométrique intégrées à votre appareil pour stocker vos mots de passe et y accéder en toute sécurité.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Vos données biométriques (empreinte digitale, reconnaissance faciale) ne sont jamais partagées avec nous et restent stockées en toute sécurité sur votre appareil.&lt;/li&gt;    &lt;li&gt;Cette fonction renforce la sécurité en permettant à vous seul d&apos;accéder à vos identifiants enregistrés.&lt;/li&gt;    &lt;li&gt;Vous pouvez désactiver l&apos;authentification biométrique à tout moment dans les paramètres de votre système ou dans l&apos;application de bureau Tessaro.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;En continuant, vous reconnaissez et acceptez d&apos;utiliser l&apos;authentification biométrique pour stocker les mots de passe sur cet appareil.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>J&apos;accepte</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Je refuse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>Cela effacera tous les mots de passe protégés par biométrie actuellement enregistrés et désactivera la biométrie&#xa0;! &lt;br&gt;&lt;br&gt;Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Mode avancé&#xa0;:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Type d&apos;adresse Bitcoin utilisé</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatible (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Afficher dans le portfolio les devises sans fonds&#xa0;:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Inclure le solde des portefeuilles masqués&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Recherche automatique de mises à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Activer WalletConnect&#xa0;:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Activer la recherche de noms de portefeuilles&#xa0;:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Afficher les bannières sur l&apos;écran principal&#xa0;:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Facteur de zoom du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom&#xa0;: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Confirmations avant acceptation&#xa0;:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmations&#xa0;: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>M&apos;avertir si les frais dépassent&#xa0;:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Montant&#xa0;: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Déconnexion automatique après inactivité de&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minutes&#xa0;: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Journaliser les événements au prochain démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Sélectionner le dossier des journaux&#xa0;:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Ouvrir le dossier des journaux&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Send log file to Tessaro support:</source>
        <translation>Envoyer le fichier journal à l&apos;assistance Tessaro&#xa0;:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Upload log file to support</source>
        <translation>Téléverser le fichier journal vers l&apos;assistance</translation>
    </message>
</context>
<context>
    <name>TSRemoveBackup</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Sauvegarde sans nom)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>ÊTES-VOUS ABSOLUMENT SÛR DE VOULOIR CONTINUER&#xa0;? &lt;br&gt;&lt;br&gt;Cette opération est irréversible&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Tessaro.</source>
        <translation>Confirmez la suppression de la ou des sauvegardes sur votre Tessaro.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Impossible de supprimer les sauvegardes suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Toutes les sauvegardes sélectionnées ont été effacées.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>ANNULÉ</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>L&apos;action a été annulée sur votre appareil.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Impossible de supprimer la ou les sauvegardes.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Carte SD manquante</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Aucune carte SD n&apos;a été détectée.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Échec de la lecture de la MicroSD&#xa0;!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>La lecture de la carte MicroSD a échoué&#xa0;: la carte est peut-être endommagée, corrompue ou mal insérée.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Veuillez choisir les sauvegardes à effacer&#xa0;:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Aucune sauvegarde trouvée.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Chargement des sauvegardes...</translation>
    </message>
    <message numerus="yes">
        <source>Erase %1 of %n backup(s)</source>
        <translation>
            <numerusform>Effacer %1 sauvegarde sur %n</numerusform>
            <numerusform>Effacer %1 sauvegardes sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups: all selected backups were erased.</source>
        <translation>Votre Tessaro a été déconnecté juste après avoir effacé les sauvegardes : toutes les sauvegardes sélectionnées ont été effacées.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after the erase was cancelled on it: no backup was erased.</source>
        <translation>Votre Tessaro a été déconnecté après l&apos;annulation de l&apos;effacement sur l&apos;appareil : aucune sauvegarde n&apos;a été effacée.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups.</source>
        <translation>Votre Tessaro a été déconnecté juste après avoir effacé les sauvegardes.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it failed to erase the backups. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Votre Tessaro a été déconnecté après l&apos;échec de l&apos;effacement des sauvegardes. Une fois qu&apos;il est connecté et déverrouillé, la liste des sauvegardes montre celles qui sont encore sur la carte.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the backups, so which of them were erased cannot be known. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Votre Tessaro a été déconnecté pendant qu&apos;il effaçait les sauvegardes : on ne peut donc pas savoir lesquelles ont été effacées. Une fois qu&apos;il est connecté et déverrouillé, la liste des sauvegardes montre celles qui sont encore sur la carte.</translation>
    </message>
</context>
<context>
    <name>TSRestore</name>
    <message>
        <source>SD Card</source>
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Tessaro has an SD card inserted.</source>
        <translation>Restaure les données de vos portefeuilles depuis une carte SD. Avant de restaurer, assurez-vous qu&apos;une carte SD est insérée dans votre Tessaro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Tessaro will be erased!</source>
        <translation>&lt;b&gt;AVERTISSEMENT&#xa0;:&lt;/b&gt; toutes les données de votre Tessaro seront effacées&#xa0;!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restaure les données de vos portefeuilles à partir d&apos;une série de codes QR imprimés. Vous aurez besoin d&apos;une caméra ou de photos des pages.</translation>
    </message>
</context>
<context>
    <name>TSSearch</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Verr. Maj activé</translation>
    </message>
</context>
<context>
    <name>TSShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Devises principales</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Jetons Ethereum principaux</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Jetons personnalisés Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Ethereum</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Jetons personnalisés Polygon</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Polygon</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Jetons personnalisés BNB Smart Chain</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Jetons personnalisés de test BNB Smart Chain</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Jetons personnalisés Huobi</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Huobi</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Jetons personnalisés Fantom</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Fantom</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Jetons personnalisés Cronos</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Cronos</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Jetons personnalisés Avalanche C-Chain</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Avalanche C-Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Jetons personnalisés BNB Beacon Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Jetons personnalisés de test BNB Beacon Chain</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Jetons personnalisés Cardano</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Cardano</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Jetons personnalisés Solana</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Solana</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Jetons personnalisés Velas</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Velas</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Jetons personnalisés natifs Velas</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Jetons personnalisés natifs de test Velas</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Jetons personnalisés Tron</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Tron</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Réseaux personnalisés</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Jetons des réseaux personnalisés</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Saisissez ici pour rechercher des devises...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Vous devez d&apos;abord désactiver les jetons %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSTextEdit</name>
    <message>
        <source>Cut %1</source>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Coller %1</translation>
    </message>
</context>
<context>
    <name>TSTextInput</name>
    <message>
        <source>Cut %1</source>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Coller %1</translation>
    </message>
</context>
<context>
    <name>TSThemes</name>
    <message>
        <source>Classic Mode</source>
        <translation>Mode classique</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Mode clair</translation>
    </message>
</context>
<context>
    <name>TSUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Firmware actuel de l&apos;appareil&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Rechercher une mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>TSUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Version actuelle de l&apos;application&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Rechercher une mise à jour du logiciel</translation>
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
        <translation>Créez, mettez à jour ou supprimez l&apos;appareil Tessaro en lecture seule.&lt;br&gt;&lt;br&gt;Cette option vous permet de voir tous vos portefeuilles de cryptomonnaies sans brancher l&apos;appareil Tessaro lui-même (avec des fonctions limitées, voir ci-dessous).&lt;br&gt;&lt;br&gt;Seules les adresses publiques des portefeuilles sont copiées. Les clés privées restent en sécurité sur votre appareil Tessaro.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Fonctions du mode lecture seule&#xa0;:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Mes NFT</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Mettre à jour l&apos;appareil en lecture seule</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Créer l&apos;appareil en lecture seule</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Saisissez votre nouveau mot de passe pour l&apos;appareil en lecture seule. Ce mot de passe servira à déverrouiller votre appareil en lecture seule.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Supprimer l&apos;appareil en lecture seule</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Erreur lors de la suppression de l&apos;appareil en lecture seule. Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Appareil supprimé</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>L&apos;appareil en lecture seule a été supprimé.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil en lecture seule&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TSWalletConnect</name>
    <message>
        <source>The device signed for another account than the wallet&apos;s. Nothing was sent: the site was told that the request failed.</source>
        <translation>L&apos;appareil a signé pour un autre compte que celui du portefeuille. Rien n&apos;a été envoyé&#xa0;: le site a été informé de l&apos;échec de la requête.</translation>
    </message>
    <message>
        <source>The site no longer waits for this answer. Nothing was sent.</source>
        <translation>Le site n&apos;attend plus cette réponse. Rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>TSWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Vous devez activer le mode avancé pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Ouvrir les préférences</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Désinscrire</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Envoyer le NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>Envoyez uniquement à des adresses %1&#xa0;!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Contient des données inconnues fournies par un tiers.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Contient des instructions personnalisées fournies par un tiers.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Portefeuille</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Depuis le pool d&apos;ID&#xa0;:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Vers le pool nommé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Vers le pool d&apos;ID&#xa0;:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Envoyer à</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>À (%1)</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Fonds insuffisants pour cette transaction.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Vous devez retirer les récompenses avant de vous désinscrire&#xa0;!</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Vous approuvez le transfert de %1 du réseau %3 vers le réseau %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Vous transférez %1 du réseau %3 vers le réseau %2</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avertissement&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;L&apos;approbation donne à un tiers l&apos;accès à vos fonds&#xa0;! </translation>
    </message>
    <message>
        <source>The site&apos;s name or address held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>Le nom ou l&apos;adresse du site contenait des caractères qui masquent ou réordonnent le texte&#xa0;; ils sont affichés sous la forme [U+...].</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Veuillez saisir une adresse de destination&#xa0;!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Ce type d&apos;adresse n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Le tag de destination ne peut pas dépasser 4294967295&#xa0;!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple n&apos;autorise pas l&apos;envoi vers l&apos;adresse source&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Veuillez saisir un montant.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Des frais d&apos;au moins 1 %1 sont nécessaires.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>Ce n&apos;est pas une adresse %1 valide.</translation>
    </message>
    <message>
        <source>This address holds an invisible character.</source>
        <translation>Cette adresse contient un caractère invisible.</translation>
    </message>
    <message>
        <source>The network fee could not be determined, so no transaction can be made yet. Please try again in a moment.</source>
        <translation>Les frais de réseau n&apos;ont pas pu être déterminés&#xa0;; aucune transaction n&apos;est donc encore possible. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>Vous n&apos;avez pas assez de %3 sur %1 pour payer les frais. Vous avez&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Vous n&apos;avez pas assez de %1 pour payer cette transaction.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Vous envoyez vers un compte %1 vide&#xa0;; vous devez envoyer au moins %2 %1</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Impossible de créer le portefeuille</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Le portefeuille de destination n&apos;existe pas. Vous n&apos;envoyez pas assez de fonds pour payer sa création&#xa0;! Envoyez au moins %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Impossible de créer le portefeuille de jeton</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Le portefeuille de jeton de destination n&apos;existe pas. Vous n&apos;avez pas assez de fonds dans votre portefeuille %2 pour payer sa création&#xa0;! Cela coûterait %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Créer le portefeuille de jeton&#xa0;?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Le portefeuille de jeton de destination n&apos;existe pas. Voulez-vous payer la création du portefeuille de jeton de destination&#xa0;? Cela vous coûtera %1 %2 de plus.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Le portefeuille de jeton de destination n&apos;existe pas et ne peut pas être créé, car vous avez saisi une adresse de jeton comme destination.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Vous essayez d&apos;envoyer vers un compte qui n&apos;existe pas. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Voulez-vous le créer&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Voulez-vous payer sa création&#xa0;? Cela vous coûtera %1 %2 de plus.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Voulez-vous déduire automatiquement du total final les frais de création de compte de %1 %2&#xa0;?&lt;br&gt;&lt;br&gt;Le montant final envoyé serait alors&#xa0;:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Envoyer autant vous laisserait %1 %2, ce qui ne suffit pas pour payer les frais de création de %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Créer le compte&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Création impossible</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Une erreur inattendue s&apos;est produite. Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Le service web est injoignable ou a envoyé une réponse non valide. Consultez notre page d&apos;état des serveurs pour plus d&apos;informations ou contactez notre assistance si cela se produit souvent.</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Une erreur inattendue s&apos;est produite. Code d&apos;erreur&#xa0;: TE_%1</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>La plateforme d&apos;échange a fourni un compte non approvisionné avec un montant minimum trop faible pour le créer. Veuillez contacter son assistance et lui transmettre ces informations&#xa0;: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Frais de transaction élevés&#xa0;!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Frais inhabituels</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Vous avez soumis la transaction avec des frais inférieurs aux limites recommandées&#xa0;; le réseau pourrait la rejeter. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Vous avez soumis la transaction avec des frais bien supérieurs aux limites recommandées. Votre transaction aboutirait probablement avec des frais plus bas. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Vous êtes sur le point d&apos;envoyer tous les fonds. Vous ne pourrez plus envoyer de jetons (payer des frais) depuis ce portefeuille. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>Le montant total de ce portefeuille est trop faible pour effectuer cette action&#xa0;!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Si vous continuez, votre portefeuille ne pourra plus dépenser les récompenses. Gardez un peu d&apos;ADA pour conserver l&apos;accès.</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Transaction d&apos;échange</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Tessaro.</source>
        <translation>Veuillez confirmer que les détails de la transaction d&apos;échange sont corrects. Les informations fournies par la plateforme d&apos;échange seront vérifiées cryptographiquement sur votre Tessaro.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>La transaction a expiré.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>La transaction est en cours d&apos;envoi vers la blockchain. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Transaction d&apos;origine déjà confirmée, accélération impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Frais d&apos;accélération trop bas&#xa0;!</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the transaction. Nothing was sent.</source>
        <translation>Votre Tessaro a été déconnecté pendant la transaction. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transaction envoyée&#xa0;!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>KYC requis</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>Cette transaction est retenue par la plateforme d&apos;échange. Elle vous demande de fournir des informations personnelles pour vérifier votre identité.&lt;br&gt;&lt;br&gt;Veuillez envoyer un e-mail contenant les informations suivantes&#xa0;:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID de transaction&lt;/b&gt;&#xa0;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;À&lt;/b&gt;&#xa0;: %2&lt;br&gt;&lt;br&gt;et le personnel de la plateforme d&apos;échange vous contactera.</translation>
    </message>
    <message>
        <source>This address holds the character %1, which no address has.</source>
        <translation>Cette adresse contient le caractère %1, qu’aucune adresse ne contient.</translation>
    </message>
    <message>
        <source>The address carries the destination tag %1, not %2.</source>
        <translation>L’adresse porte le tag de destination %1, et non %2.</translation>
    </message>
    <message>
        <source>The address carries no destination tag, not %1.</source>
        <translation>L’adresse ne porte aucun tag de destination, et non %1.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link.</source>
        <translation>L’adresse a été reprise du lien de paiement.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link; its other parts were not: %1.</source>
        <translation>L’adresse a été reprise du lien de paiement, ses autres parties non : %1.</translation>
    </message>
    <message>
        <source>This payment link is not for %1: it cannot be paid from here.</source>
        <translation>Ce lien de paiement n’est pas pour %1 : il ne peut pas être payé d’ici.</translation>
    </message>
    <message>
        <source>This payment link asks for more than a payment to an address (%1): it cannot be paid from here.</source>
        <translation>Ce lien de paiement demande plus qu’un paiement à une adresse (%1) : il ne peut pas être payé d’ici.</translation>
    </message>
    <message>
        <source>This payment link holds no address that can be read.</source>
        <translation>Ce lien de paiement ne contient aucune adresse lisible.</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Signer la transaction</translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</source>
        <translation>Vous transférez des fonds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; avec l&apos;URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; asks for a signed transaction, which it broadcasts itself, whenever it chooses: Tessaro broadcasts nothing.</source>
        <translation>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; avec l&apos;URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; demande une transaction signée, qu&apos;il diffuse lui-même, quand il le souhaite&#xa0;: Tessaro ne diffuse rien.</translation>
    </message>
    <message>
        <source>Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.</source>
        <translation>La limite et le prix du gas ont été fournis par %1&#xa0;; nous vous suggérons de les laisser tels quels.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1, we suggest you leave it as it is preset. %1 set no gas price: Tessaro&apos;s is used.</source>
        <translation>La limite de gas a été fournie par %1&#xa0;; nous vous suggérons de la laisser telle quelle. %1 n&apos;a fixé aucun prix du gas&#xa0;: celui de Tessaro est utilisé.</translation>
    </message>
    <message>
        <source>Gas price was obtained from %1, we suggest you leave it as it is preset. %1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>Le prix du gas a été fourni par %1&#xa0;; nous vous suggérons de le laisser tel quel. %1 n&apos;a fixé aucune limite de gas&#xa0;: celle de Tessaro est utilisée.</translation>
    </message>
    <message>
        <source>%1 set no gas limit or gas price: Tessaro&apos;s are used.</source>
        <translation>%1 n&apos;a fixé ni limite ni prix du gas&#xa0;: ceux de Tessaro sont utilisés.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee.</source>
        <translation>%1 a fixé des frais maximaux de %2 Gwei et des frais de priorité de %3 Gwei par unité de gas (une transaction EIP-1559), signés tels qu&apos;il les a fixés&#xa0;; le prix du gas est ces frais maximaux.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1 as well.</source>
        <translation>La limite de gas a aussi été fournie par %1.</translation>
    </message>
    <message>
        <source>%1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>%1 n&apos;a fixé aucune limite de gas&#xa0;: celle de Tessaro est utilisée.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Cette transaction coûterait %1 de frais&#xa0;! Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, and the priority fee is signed as it set it.</source>
        <translation>%1 a fixé des frais maximaux de %2 Gwei et des frais de priorité de %3 Gwei par unité de gas (une transaction EIP-1559)&#xa0;; vous avez changé les frais maximaux en %4 Gwei, et les frais de priorité sont signés tels qu&apos;il les a fixés.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, below that priority fee, so the priority fee signed is %4 Gwei too: it cannot be more than the max fee.</source>
        <translation>%1 a fixé des frais maximaux de %2 Gwei et des frais de priorité de %3 Gwei par unité de gas (une transaction EIP-1559)&#xa0;; vous avez changé les frais maximaux en %4 Gwei, sous ces frais de priorité, si bien que les frais de priorité signés sont aussi de %4 Gwei&#xa0;: ils ne peuvent dépasser les frais maximaux.</translation>
    </message>
    <message>
        <source>%1 set a gas limit of %2, above the %3 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price.</source>
        <translation>%1 a fixé une limite de gas de %2, au-delà des %3 qu&apos;une transaction peut utiliser sur Ethereum&#xa0;: vérifiez-la, car les frais peuvent atteindre cette limite multipliée par le prix du gas.</translation>
    </message>
    <message>
        <source>%1 asked for an EIP-1559 transaction and set no fees: Tessaro&apos;s gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays.</source>
        <translation>%1 a demandé une transaction EIP-1559 sans fixer de frais&#xa0;: le prix du gas de Tessaro est signé comme ses frais maximaux et aussi comme ses frais de priorité, ce qui coûte autant qu&apos;une transaction classique à ce prix.</translation>
    </message>
    <message>
        <source>Sends %1 %2 to %3.</source>
        <translation>Envoie %1 %2 à %3.</translation>
    </message>
    <message>
        <source>Memo: %1</source>
        <translation>Mémo : %1</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Frais max.</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Frais approximatifs</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Fonds supplémentaires nécessaires&#xa0;:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>L&apos;envoi de Cardano (jetons) exige actuellement d&apos;inclure %1 dans la transaction. C&apos;est une exigence du protocole Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Frais de relais&#xa0;: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>En raison de la nature de la blockchain %1, les frais de transaction peuvent changer à chaque bloc.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsAmounts</name>
    <message>
        <source>From amount (%1)</source>
        <translation>Montant de départ (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID du jeton</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Adresse du jeton</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Montant (%1)</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID de l&apos;échange</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transaction</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Cliquez ici pour copier l&apos;ID de l&apos;échange</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Cliquez ici pour copier l&apos;ID de transaction</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 OCTETS</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Montant d&apos;arrivée%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> env.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Cliquez pour ajouter la définition de jeton manquante</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsExtras</name>
    <message>
        <source>Contract address</source>
        <translation>Adresse du contrat</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Frais de transaction (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Contient des données inconnues&#xa0;!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Transaction confirmée</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Transaction rejetée</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transaction en attente</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Vous essayez de copier l&apos;adresse du portefeuille bounty de Tessaro. Vous ne devez PAS envoyer de fonds à cette adresse&#xa0;!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>CECI EST LE PORTEFEUILLE BOUNTY DE TESSARO. N&apos;ENVOYEZ PAS DE FONDS À CETTE ADRESSE&#xa0;: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIÉ&#xa0;!</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresse du contrat</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsStatus</name>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmations&#xa0;: </translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Accélérer la transaction %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>ACCÉLÉRER</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Accélérez la transaction en payant des frais plus élevés</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Cliquez ici pour copier l&apos;ID de transaction</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID de transaction du destinataire</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID de transaction de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Cette devise a des frais fixes de %1 %2 par transaction.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Prix du gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Pourboire de transaction</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Frais de transaction</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Activez le mode avancé pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Passer aux frais manuels</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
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
        <translation>La transaction a été rejetée</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>La transaction est en attente</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Accélérez la transaction en payant des frais plus élevés</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Accélérer la transaction %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Liste des transactions</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Cliquez pour afficher les transactions</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Aucune transaction ne peut être affichée pour ce type de portefeuille, mais l&apos;envoi, la réception et les soldes restent disponibles. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Liste des transactions fournie par %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>ÉCHANGE EN COURS</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>ÉCHANGE DE %1 EN COURS</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 ÉCHANGÉ CONTRE %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>ÉCHANGE REMBOURSÉ</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>ÉCHANGE DE %1 REMBOURSÉ</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLIQUEZ ICI - VÉRIFICATION DE L’ÉCHANGE REQUISE</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>JETON ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>JETON REÇU</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>REÇU</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRÉER UN COMPTE</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>INSCRIPTION</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>INSCRIRE L’ADRESSE</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DÉSINSCRIPTION</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>DÉSINSCRIRE L’ADRESSE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DÉLÉGATION</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DÉLÉGUER À UN POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>ACTION DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APPROUVER</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROUVÉ POUR TRANSFERT</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERT SORTANT</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT REÇU</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>ÉCHANGE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Cette transaction est retenue par la plateforme d’échange. Elle vous demande de fournir des informations personnelles pour vérifier votre identité.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID de transaction&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC requis</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Veuillez envoyer un e-mail contenant les informations suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;À&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>et le personnel de la plateforme d’échange vous contactera.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejetée</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Définition du jeton personnalisé manquante</translation>
    </message>
</context>
<context>
    <name>TransactionsListRowExpanded</name>
    <message>
        <source>Show Details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>BIENVENUE</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Tessaro.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Tessaro crypto wallet. Tessaro has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Merci d&apos;avoir acheté Tessaro.&lt;br&gt;&lt;br&gt; Ce tutoriel vous présente les exigences de sécurité de base de votre portefeuille crypto Tessaro. Tessaro dispose de nombreuses fonctions de sécurité, et l&apos;une des plus fondamentales est le mot de passe et le code PIN &lt;b&gt;globaux&lt;/b&gt;. Ce mot de passe et ce code PIN servent à verrouiller/chiffrer l&apos;ensemble de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SÉCURITÉ</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Veillez à choisir une combinaison de mot de passe et de code PIN longue et sûre. Tous deux garantissent la protection de tous vos portefeuilles crypto.&lt;br&gt;&lt;br&gt; Pour plus de sécurité, vous pourrez définir un mot de passe et un code PIN supplémentaires propres à chaque portefeuille. Vous n&apos;aurez accès à vos portefeuilles crypto que si le mot de passe et le code PIN de l&apos;appareil, et éventuellement ceux du portefeuille, sont saisis correctement.&lt;br&gt;&lt;br&gt;&lt;b&gt;CHOISISSEZ UN BON MOT DE PASSE ET UN BON CODE PIN POUR L&apos;APPAREIL ET LE PORTEFEUILLE, ET RETENEZ-LES&#xa0;!&lt;br&gt;&lt;br&gt; SANS EUX, AUCUNE RÉCUPÉRATION N&apos;EST POSSIBLE&#xa0;! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Pour des conseils sur les mots de passe et codes PIN, &lt;a href=&quot;%1&quot;&gt;CLIQUEZ ICI&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Définir le mot de passe et le code PIN globaux</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Vous avez déconnecté l&apos;appareil en cours de configuration.</translation>
    </message>
</context>
<context>
    <name>UnlockedFrame</name>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Cliquez ici pour voir toutes les transactions</translation>
    </message>
    <message>
        <source>Hide transaction list</source>
        <translation>Masquer la liste des transactions</translation>
    </message>
    <message>
        <source>Show transaction list</source>
        <translation>Afficher la liste des transactions</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Sauvegarde faite&#xa0;?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Avant de continuer, vérifiez que votre sauvegarde est récente.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Votre firmware est à jour.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Consultez votre appareil pour les instructions suivantes.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>État de la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Votre logiciel est à jour.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>État de la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware mis à jour</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Votre appareil est maintenant à jour.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Vous essayez d&apos;ouvrir un lien WalletConnect depuis une page web, mais un travail en cours n&apos;est pas terminé. Voulez-vous fermer les fenêtres actives et démarrer WalletConnect&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.</source>
        <translation>Un autre site demande à se connecter. Un seul site est connecté à la fois&#xa0;: refusez-le, ou laissez son lien attendre la fin de la session avec le site connecté.</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Let it wait</source>
        <translation>Laisser attendre</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the firmware update, so the update did not finish. Connect and unlock your Tessaro, then start the update again.</source>
        <translation>Votre Tessaro a été déconnecté pendant la mise à jour du firmware, la mise à jour ne s&apos;est donc pas terminée. Connectez et déverrouillez votre Tessaro, puis relancez la mise à jour.</translation>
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
        <translation>Cliquez ici pour modifier le nom du portefeuille</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Cliquez ici pour copier le nom du compte</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Cliquez ici pour copier l&apos;adresse</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Vous n&apos;avez pas assez de fonds dans ce portefeuille pour effectuer cette action</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>NÉGOCIER</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECEVOIR</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Menu du portefeuille</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Copier le nom du compte</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Le serveur distant ne prend pas en charge les portefeuilles proposés</translation>
    </message>
    <message>
        <source>Connection request asks for a method this wallet does not support</source>
        <translation>La demande de connexion requiert une méthode que ce portefeuille ne prend pas en charge</translation>
    </message>
    <message>
        <source>Connection request asks for an event this wallet does not support</source>
        <translation>La demande de connexion requiert un événement que ce portefeuille ne prend pas en charge</translation>
    </message>
    <message>
        <source>Connection request is malformed</source>
        <translation>La demande de connexion est mal formée</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>La devise requise %1 n&apos;est pas activée</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Aucun portefeuille pour la devise requise %1</translation>
    </message>
    <message>
        <source>The site did not receive the answer: the relay could not be reached in time.</source>
        <translation>Le site n&apos;a pas reçu la réponse&#xa0;: le relais n&apos;a pas pu être joint à temps.</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>La demande de connexion contient une devise inconnue</translation>
    </message>
    <message>
        <source>Connection request names no currency this wallet holds</source>
        <translation>La demande de connexion ne mentionne aucune devise détenue par ce portefeuille</translation>
    </message>
    <message>
        <source>The connection request has expired. Open a new link from the site.</source>
        <translation>La demande de connexion a expiré. Ouvrez un nouveau lien depuis le site.</translation>
    </message>
    <message>
        <source>The site was not told that the session ended: the relay could not be reached. End the session on the site too.</source>
        <translation>Le site n&apos;a pas été informé de la fin de la session&#xa0;: le relais n&apos;a pas pu être joint. Mettez aussi fin à la session sur le site.</translation>
    </message>
    <message>
        <source>While the wallet was locked it asked for %1, which was refused: the site was told that the wallet is locked.</source>
        <translation>Pendant que le portefeuille était verrouillé, le site a demandé %1, ce qui a été refusé&#xa0;: le site a été informé que le portefeuille est verrouillé.</translation>
    </message>
    <message>
        <source>Its request expired before it was answered. The site was told so.</source>
        <translation>Sa demande a expiré avant d&apos;avoir reçu une réponse. Le site en a été informé.</translation>
    </message>
    <message>
        <source>The session with the site has expired. Open a new link from the site to connect again.</source>
        <translation>La session avec le site a expiré. Ouvrez un nouveau lien du site pour vous reconnecter.</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>The site sent a message larger than any request, and the connection was closed.</source>
        <translation>Le site a envoyé un message plus gros que toute requête, et la connexion a été fermée.</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Type&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chain ID: %1</source>
        <translation>Chain ID&#xa0;: %1</translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation>Contrat&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Erreur lors du décodage des données de la transaction</translation>
    </message>
    <message>
        <source>It asked to sign typed data holding a list (%1), which this wallet cannot sign. The site was told so.</source>
        <translation>Le site a demandé de signer des données typées contenant une liste (%1), que ce portefeuille ne peut pas signer. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It asked to send a token call that also sends %1 of its own, which this wallet cannot sign. The site was told so.</source>
        <translation>Le site a demandé d&apos;envoyer un appel de jeton qui envoie aussi ses propres %1, que ce portefeuille ne peut pas signer. Le site en a été informé.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De&#xa0;: %1</translation>
    </message>
    <message>
        <source>To: a new contract</source>
        <translation>À&#xa0;: un nouveau contrat</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>À&#xa0;: %1</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Montant&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Call data: %n bytes</source>
        <translation>
            <numerusform>Données d&apos;appel&#xa0;: %n octet</numerusform>
            <numerusform>Données d&apos;appel&#xa0;: %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>Transaction: %1</source>
        <translation>Transaction&#xa0;: %1</translation>
    </message>
    <message>
        <source>It asked to sign typed data nested deeper than %1 levels, which this wallet cannot sign. The site was told so.</source>
        <translation>Le site a demandé de signer des données typées imbriquées sur plus de %1 niveaux, que ce portefeuille ne peut pas signer. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It asked to create a contract (a transaction with no recipient), which this wallet does not do. The site was told so.</source>
        <translation>Il a demandé de créer un contrat (une transaction sans destinataire), ce que ce portefeuille ne fait pas. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It asked to sign a message that is not text, which this wallet cannot read. The site was told so.</source>
        <translation>Il a demandé de signer un message qui n&apos;est pas du texte, que ce portefeuille ne peut pas lire. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It sent a transaction whose &quot;%1&quot; this wallet cannot read, so nothing was signed. The site was told so.</source>
        <translation>Il a envoyé une transaction dont le champ «&#xa0;%1&#xa0;» est illisible pour ce portefeuille, si bien que rien n&apos;a été signé. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It sent a transaction of type %1, which this wallet does not sign. The site was told so.</source>
        <translation>Il a envoyé une transaction de type %1, que ce portefeuille ne signe pas. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction whose instruction %1 has %2 in its data, which is not a byte. The site was told so.</source>
        <translation>Le site a demandé de signer une transaction Solana dont l&apos;instruction %1 contient %2 dans ses données, ce qui n&apos;est pas un octet. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature that has %1 in it, which is not a byte. The site was told so.</source>
        <translation>Le site a demandé de signer une transaction Solana avec une signature contenant %1, ce qui n&apos;est pas un octet. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It asked to sign a Tron transaction whose txID (%1) is not the hash of its raw data, which this wallet does not sign. The site was told so.</source>
        <translation>Le site a demandé de signer une transaction Tron dont le txID (%1) n&apos;est pas le hachage de ses données brutes, ce que ce portefeuille ne signe pas. Le site en a été informé.</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>pas un texte</translation>
    </message>
    <message>
        <source>It sent a transaction with an access list, which this wallet cannot sign, so nothing was signed. The site was told so.</source>
        <translation>Il a envoyé une transaction avec une liste d&apos;accès, que ce portefeuille ne peut pas signer, si bien que rien n&apos;a été signé. Le site en a été informé.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature of %1 bytes, where a signature is %2. The site was told so.</source>
        <translation>Le site a demandé de signer une transaction Solana avec une signature de %1 octets, alors qu&apos;une signature en compte %2. Le site en a été informé.</translation>
    </message>
</context>
<context>
    <name>WalletConnectCamera</name>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Veuillez brancher une webcam sur votre ordinateur ou copier/coller l&apos;URL WalletConnect ci-dessous. Notez que vous devrez peut-être redémarrer l&apos;application Tessaro après avoir branché une webcam.</translation>
    </message>
</context>
<context>
    <name>WalletConnectRequests</name>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Vous devez sélectionner au moins un portefeuille pour chaque devise requise&#xa0;!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Vous devez sélectionner au moins un portefeuille pour %1&#xa0;!</translation>
    </message>
    <message>
        <source>You must select at least one wallet!</source>
        <translation>Vous devez sélectionner au moins un portefeuille&#xa0;!</translation>
    </message>
    <message>
        <source>Error generating transaction! Please try again!</source>
        <translation>Erreur lors de la génération de la transaction&#xa0;! Veuillez réessayer&#xa0;!</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Demande d&apos;approbation WalletConnect reçue.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Demande de transaction WalletConnect reçue.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Veuillez continuer dans l&apos;application.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Connexion non standard&#xa0;!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>Il s&apos;agit d&apos;un message standard, mais pour un autre domaine&#xa0;! Ne continuez que si vous savez ce que vous faites&#xa0;: il pourrait s&apos;agir d&apos;une arnaque&#xa0;!</translation>
    </message>
    <message>
        <source>Nothing was sent to the site.</source>
        <translation>Rien n&apos;a été envoyé au site.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Approbation</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Tessaro!</source>
        <translation>Veuillez approuver l&apos;accès à vos portefeuilles dans Tessaro&#xa0;!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Vérifié – domaine correspondant</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>AVERTISSEMENT – domaine non correspondant&#xa0;!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>AVERTISSEMENT – malveillant connu&#xa0;!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Demande de signature WalletConnect reçue.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transaction générée&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Action was cancelled.</source>
        <translation>L&apos;action a été annulée.</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Données signées.</translation>
    </message>
    <message>
        <source>WalletConnect request refused.</source>
        <translation>Demande WalletConnect refusée.</translation>
    </message>
    <message>
        <source>The site&apos;s signed transaction was broadcast:</source>
        <translation>La transaction signée du site a été diffusée&#xa0;:</translation>
    </message>
    <message>
        <source>The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro.</source>
        <translation>La transaction a été signée et remise au site, qui la diffuse lui-même. Tessaro n&apos;a rien diffusé.</translation>
    </message>
    <message>
        <source>Its session ended before its request was answered. Nothing was signed.</source>
        <translation>Sa session a pris fin avant que sa demande ne reçoive une réponse. Rien n&apos;a été signé.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the site&apos;s message. Nothing was signed.</source>
        <translation>Votre Tessaro a été déconnecté pendant qu&apos;il signait le message du site. Rien n&apos;a été signé.</translation>
    </message>
</context>
<context>
    <name>WalletConnectSiteInfo</name>
    <message>
        <source>Site:</source>
        <translation>Site&#xa0;:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Hidden or reordering characters of the site shown as [U+...]</source>
        <translation>Caractères masqués ou réordonnés du site affichés sous la forme [U+...]</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
</context>
<context>
    <name>WalletConnectStages</name>
    <message>
        <source>ERROR: This URL is expired or invalid! </source>
        <translation>ERREUR&#xa0;: cette URL a expiré ou n&apos;est pas valide&#xa0;! </translation>
    </message>
    <message>
        <source>Refresh your client app, to get new URL (QR code)!</source>
        <translation>Actualisez votre application cliente pour obtenir une nouvelle URL (code QR)&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Impossible de se connecter à WalletConnect&#xa0;: URL incorrecte ou expirée&#xa0;!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>La vérification du site a renvoyé %1&lt;br&gt;Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WalletConnectWalletRow</name>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>Avec le protocole WalletConnect v1, vous ne pouvez sélectionner qu&apos;une seule devise&#xa0;!</translation>
    </message>
</context>
<context>
    <name>WalletRevealMenu</name>
    <message>
        <source>Reveal private key</source>
        <translation>Révéler la clé privée</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Révéler la clé privée de ce portefeuille le marquera définitivement comme non sécurisé. Pour une sécurité maximale, nous recommandons de créer un nouveau portefeuille sécurisé.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Pour révéler la clé privée de ce portefeuille, vous devez saisir son mot de passe.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>RÉVÉLER LE PORTEFEUILLE</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet.</source>
        <translation>Veuillez saisir le code PIN du portefeuille sur votre Tessaro pour révéler la clé privée du portefeuille.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>WalletSubMenuLines</name>
    <message>
        <source>Manage NFTs</source>
        <translation>Gérer les NFT</translation>
    </message>
    <message>
        <source>Enable %1 wallet to enable this button</source>
        <translation>Activez le portefeuille %1 pour activer ce bouton</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (aucun fonds Shelley disponible)</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (occupé)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Détails du pool</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Aucun pool de staking disponible&#xa0;! Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Désinscrire</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Vous devez d&apos;abord retirer les récompenses.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Retirer les récompenses</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Le type de portefeuille parent %1 de ce portefeuille ne contient pas assez de fonds pour envoyer ce jeton. Veuillez envoyer des %1 au portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Pour plus d&apos;informations, veuillez consulter %1</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>cet article</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Gouvernance</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>S&apos;abstenir de voter</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ S&apos;abstenir de voter</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Vous devez d&apos;abord inscrire l&apos;adresse de staking.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Vote de défiance</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Vote de défiance</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Déléguer à un DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Déléguer à un DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Détails du DRep</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Ouvrir le portefeuille parent</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Activez %1 pour activer ce bouton</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Copier vers un réseau</translation>
    </message>
    <message>
        <source>Copy to type</source>
        <translation>Copier vers un type</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Transférer vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>Vous devez d&apos;abord activer WalletConnect dans Paramètres/Préférences&#xa0;!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Activez WalletConnect pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Mot de passe du portefeuille</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Modification du mot de passe du portefeuille %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Liste des transactions</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Afficher le portefeuille</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Masquer le portefeuille</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Voulez-vous vraiment masquer ce portefeuille&#xa0;?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Sécuriser maintenant</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renommer le portefeuille</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Signer un message</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Votre firmware est trop ancien et doit être mis à jour immédiatement&#xa0;!</translation>
    </message>
    <message>
        <source>The message is not valid hex data: it must be pairs of hex digits, optionally after &quot;0x&quot; and with blanks between the pairs.</source>
        <translation>Le message n&apos;est pas constitué de données hexadécimales valides&#xa0;: il doit s&apos;agir de paires de chiffres hexadécimaux, éventuellement précédées de «&#xa0;0x&#xa0;» et séparées par des espaces.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Pour signer un message avec ce portefeuille, vous devez saisir son mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to sign the data.</source>
        <translation>Veuillez saisir le code PIN du portefeuille sur votre Tessaro pour signer les données.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Révéler la clé privée</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Vérifier le portefeuille</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Mot de passe du portefeuille&#xa0;: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Saisissez le mot de passe pour vérifier que le mot de passe et le code PIN du portefeuille sont corrects.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Adresse du portefeuille&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Nom du portefeuille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Veuillez saisir le code PIN du portefeuille sur votre Tessaro pour vérifier le mot de passe et le code PIN du portefeuille.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Le code PIN et le mot de passe du portefeuille sont corrects.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Détecter les jetons</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Définitions de jetons personnalisés</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Aucune nouvelle définition de jeton personnalisé n&apos;a été trouvée pour ce portefeuille.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Effacer le portefeuille</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> CETTE OPÉRATION EST IRRÉVERSIBLE, SAUF SI VOUS DISPOSEZ D&apos;UNE SAUVEGARDE&#xa0;!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>ÊTES-VOUS ABSOLUMENT SÛR DE VOULOIR SUPPRIMER CE PORTEFEUILLE&#xa0;?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Pour effacer ce portefeuille, vous devez saisir son mot de passe</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>EFFACER LE PORTEFEUILLE</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to erase the wallet.</source>
        <translation>Veuillez saisir le code PIN du portefeuille sur votre Tessaro pour effacer le portefeuille.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>SUPPRIMER CE PORTEFEUILLE VOUS FERA AUSSI PERDRE L&apos;ACCÈS À TOUS LES JETONS %1 LIÉS AU PORTEFEUILLE SUIVANT&#xa0;:</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the verification, so the wallet password and PIN were not checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected and unlocked.</source>
        <translation>Votre Tessaro a été déconnecté pendant la vérification : le mot de passe et le PIN du portefeuille n&apos;ont donc pas été vérifiés. Rien n&apos;a été modifié sur l&apos;appareil ; vérifiez de nouveau le portefeuille une fois votre Tessaro connecté et déverrouillé.</translation>
    </message>
    <message>
        <source>Your Tessaro did not hide the wallet: it is shown as before.</source>
        <translation>Votre Tessaro n&apos;a pas masqué le portefeuille : il reste affiché.</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the wallet again: it stays hidden.</source>
        <translation>Votre Tessaro n&apos;a pas affiché de nouveau le portefeuille : il reste masqué.</translation>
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
        <translation>Montant des récompenses de staking&#xa0;: </translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Stake redélégué au pool d&apos;ID %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Stake délégué au pool d&apos;ID %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Pour pouvoir dépenser les récompenses, vous devez effectuer une action Staking-&gt;Gouvernance&#xa0;!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Délégué au DRep d&apos;ID %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>Il y a %1 ADA dans des entrées de type Byron&#xa0;: ce montant ne compte pas pour les récompenses de délégation. Vous pouvez corriger cela en envoyant tous les fonds à une adresse de type Shelley.</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Ce portefeuille est</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>sécurisé&#xa0;!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NON sécurisé&#xa0;!</translation>
    </message>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Récupération des données d&apos;échange, veuillez patienter...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Aucune paire disponible pour %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Vous essayez de copier l&apos;adresse du portefeuille bounty de Tessaro. Vous ne devez PAS envoyer de fonds à cette adresse&#xa0;!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>CECI EST LE PORTEFEUILLE BOUNTY DE TESSARO. N&apos;ENVOYEZ PAS DE FONDS À CETTE ADRESSE&#xa0;: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIÉ&#xa0;!</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Mis à jour %1</translation>
    </message>
    <message>
        <source>The balance could not be refreshed since %1: it may no longer be current.</source>
        <translation>Le solde n’a pas pu être actualisé depuis %1 : il n’est peut-être plus à jour.</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Vous n&apos;avez pas assez de fonds dans ce portefeuille pour effectuer cette action</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Aucun échange fiat n&apos;est disponible pour cette devise et vous n&apos;en avez pas assez pour l&apos;échanger.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>NÉGOCIER</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Copier le nom du compte</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECEVOIR</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Menu du portefeuille</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>MODE LECTURE SEULE</translation>
    </message>
</context>
</TS>
