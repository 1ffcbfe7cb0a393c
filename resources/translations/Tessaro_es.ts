<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Confirma el nuevo nombre del monedero en tu Tessaro</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>The wallet is no longer in the list: its name was not changed.</source>
        <translation>El monedero ya no está en la lista: su nombre no se ha cambiado.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>La información del monedero se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Error al borrar</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Monedero borrado</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>El monedero se ha borrado correctamente</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Clave revelada</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>La clave privada del monedero se ha revelado correctamente. El monedero queda marcado como no seguro.</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Error al revelar</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>No se puede revelar la clave privada; consulta el artículo de soporte </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> para más información.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Gestionar todos los NFT de %1</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Stake pools</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>No hay stake pools disponibles. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DReps</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Añadir monedero</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Gestionar monederos</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 es un token de la red %1. Crearás un monedero en la red %1, que sirve para %3 y para todos los tokens de %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there.</source>
        <translation>Tu Tessaro se ha desconectado mientras borraba el monedero, así que no se puede saber si el monedero se ha borrado. Cuando tu Tessaro vuelva a estar desbloqueado, tu lista de monederos mostrará si el monedero sigue ahí.</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>USADAS / TOTAL</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>No se ha encontrado el tema seleccionado: &apos;%1&apos;. Se vuelve al tema predeterminado.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>El tema &apos;%1&apos; contiene un error de tipo %2 en la propiedad %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERROR DE TEMA</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Se restablece el tema.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Ocultar banners temporalmente. Puedes volver a activarlos manualmente en las preferencias.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Los banners permanecerán ocultos hasta que tengamos algo nuevo que mostrarte. Siempre puedes volver a activarlos en Ajustes-&gt;Preferencias.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Wallets</source>
        <translation>Monederos</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de monedero seleccionado</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Escribe aquí para buscar monederos...</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nombre del monedero</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Importe en fiat</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Red </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Colección de NFT</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de monedero seleccionado</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Monedero seleccionado</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>NFT encontrados</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Agrupar por colección</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Escribe aquí para buscar NFT...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Vista previa del NFT</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Pasa el cursor sobre un NFT para ver aquí una vista previa (si está disponible).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Stake pools</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de monedero seleccionado</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Escribe aquí para buscar stake pools...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Retirado</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>En retirada</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Mostrar pools vacíos</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Mostrar pools saturados</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NOMBRE/DESCR.</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>COSTE FIJO</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGEN</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SATURACIÓN</translation>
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
        <translation>IMPORTE</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>COMISIÓN</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>A</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>HASH DE TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>FECHA Y HORA</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Se ha producido un error al escribir en </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Transaction data was exported succesfully.</source>
        <translation>Los datos de las transacciones se han exportado correctamente.</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de monedero seleccionado</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>No se pueden mostrar transacciones para este tipo de monedero, pero los envíos, las recepciones y los saldos siguen disponibles. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Escribe aquí para buscar transacciones...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Acción de red</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Selecciona un archivo al que exportar</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>Se ha cancelado la exportación de los datos de las transacciones.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Lista de transacciones proporcionada por %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>INTERCAMBIO EN CURSO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>INTERCAMBIO DE %1 EN CURSO</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 INTERCAMBIADO POR %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>INTERCAMBIO REEMBOLSADO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>INTERCAMBIO DE %1 REEMBOLSADO</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>HAZ CLIC AQUÍ - EL INTERCAMBIO REQUIERE VERIFICACIÓN</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN RECIBIDO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RECIBIDO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREAR CUENTA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRO</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ANULACIÓN DE REGISTRO</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ANULAR REGISTRO DE DIRECCIÓN</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGACIÓN</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGAR EN POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>ACCIÓN DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APROBAR</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APROBADO PARA TRANSFERENCIA</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERENCIA SALIENTE</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT RECIBIDO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>INTERCAMBIO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>El exchange retiene esta transacción. Te pide que envíes datos personales para verificar tu identidad.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID de transacción&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC obligatorio</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Envía un correo electrónico con la siguiente información:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Para&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>y el personal del exchange se pondrá en contacto contigo.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Falta la definición del token personalizado</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Seleccionar cámara</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Certificate error</source>
        <translation>Error de certificado</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Límite de solicitudes de la API alcanzado</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Datos incompletos</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Error(s):</source>
        <translation>Errores:</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Haz clic para editar los ajustes de la red %1.</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Problemas de conexión, datos %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitados</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>no disponibles</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Red %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Problemas de red</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Importe parcial: no todos los datos del monedero están disponibles en este momento.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Aún sin respuesta</translation>
    </message>
</context>
<context>
    <name>CustomNetworkChainRow</name>
    <message>
        <source>Test network</source>
        <translation>Red de prueba</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Red obsoleta</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Red en incubación</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcMenu</name>
    <message>
        <source>Select RPC URL</source>
        <translation>Seleccionar URL de RPC</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Tiempo de respuesta</translation>
    </message>
</context>
<context>
    <name>CustomNetworkRpcRow</name>
    <message>
        <source>Unreachable</source>
        <translation>Inaccesible</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>La altura de bloque del RPC no está actualizada.</translation>
    </message>
</context>
<context>
    <name>CustomNetworkSearchMenu</name>
    <message>
        <source>Search EVM networks</source>
        <translation>Buscar redes EVM</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Introduce el nombre de la red o el Chain ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Incluir redes de prueba</translation>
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
        <translation>Copiar ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Poder de voto</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivaciones</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Cualificaciones</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depósito</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Representantes delegados (DReps)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de monedero seleccionado</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Escribe aquí para buscar por ID o nombre...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Nombre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Poder de voto</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transacción cancelada</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>No será posible ninguna transacción porque todos los fondos están ocupados o no disponibles en este momento.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>El importe total de este monedero (incluidas las comisiones actuales) es demasiado bajo para una transacción.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODO</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>CONVERTIR TODO</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>APROBAR TODO</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>TRANSFERIR TODO (APROBADO)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>TRANSFERIR TODO</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>ENVIAR TODO</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>No se pueden depositar %1 %2. Tu saldo es demasiado bajo.</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>El importe mínimo es %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>El importe máximo es %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Este importe es demasiado alto para este par de intercambio.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Ahora solo tienes %1 %2 disponibles para enviar desde este monedero.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Fondos insuficientes para el importe. Los monederos de %1 deben reservar %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>No hay fondos suficientes para esta transacción debido a las comisiones de aceleración más altas.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Fondos insuficientes para la comisión en el monedero principal</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>No se pueden enviar %1 %2; el importe mínimo es %3 %2.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Fondos insuficientes para el importe.</translation>
    </message>
    <message>
        <source>Lower the amount or put additional funds in this wallet.</source>
        <translation>Reduce el importe o añade fondos a este monedero.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>%1 (changed from the site&apos;s %2)</source>
        <translation>%1 (modificado; el sitio pedía %2)</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Error al crear el dispositivo de solo lectura. Código de error: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>El dispositivo de solo lectura se ha vuelto a crear correctamente.</translation>
    </message>
    <message>
        <source>Tessaro removed support for %1. You can still export your private keys to be used with other wallets.</source>
        <translation>Tessaro ha dejado de admitir %1. Aún puedes exportar tus claves privadas para usarlas con otros monederos.</translation>
    </message>
    <message>
        <source>More details available </source>
        <translation>Más información disponible </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Moneda desconocida¸ (-1)</translation>
    </message>
    <message>
        <source>No update service</source>
        <translation>Sin servicio de actualizaciones</translation>
    </message>
    <message>
        <source>This build of Tessaro has no update service, so it cannot check for updates.</source>
        <translation>Esta versión de Tessaro no tiene servicio de actualizaciones, por lo que no puede buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>This link leads to an address outside Tessaro:</source>
        <translation>Este enlace lleva a una dirección fuera de Tessaro:</translation>
    </message>
    <message>
        <source>Open it in your browser?</source>
        <translation>¿Abrirlo en el navegador?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>ALERTA CRÍTICA</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>ENTENDIDO</translation>
    </message>
    <message>
        <source>A name cannot hold the control character %1.</source>
        <translation>Un nombre no puede contener el carácter de control %1.</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its view-only copy was being made. The copy was not updated, and the one made before is kept; update it again once your Tessaro is connected and unlocked.</source>
        <translation>Tu Tessaro se ha desconectado mientras se creaba su copia de solo lectura. La copia no se ha actualizado y se conserva la anterior; vuelve a actualizarla cuando tu Tessaro esté conectado y desbloqueado.</translation>
    </message>
</context>
<context>
    <name>GlobalsHelpers</name>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>No se ha podido contactar con el servidor. Comprueba tu conexión de red o %1.</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>nuestra página de estado del servidor</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Has cancelado la acción.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>La transacción enviada superaría tu límite final de CPU y se ha rechazado. Ajústala.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>La transacción enviada superaría tu límite final de RAM y se ha rechazado. Ajústala.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>La transacción enviada superaría tu límite final de red y se ha rechazado. Ajústala.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>El nodo EOS está sobrecargado; vuelve a intentar esta transacción más tarde.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Tu Tessaro se ha desconectado durante una operación delicada. ¡Restáuralo inmediatamente desde una copia de seguridad! Puede que falten monederos o estén dañados.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Algo ha fallado al preparar la actualización. Comprueba tu conexión a Internet e inténtalo de nuevo, o contacta con soporte si el problema persiste</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Has cancelado la descarga de la actualización.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Algo ha fallado al descargar la actualización. Inténtalo de nuevo más tarde o contacta con soporte si el problema persiste.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Se ha producido un error al restaurar desde la copia de seguridad. Comprueba la tarjeta SD.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Tu dispositivo se está comportando de forma maliciosa; no sigas usándolo y sigue las instrucciones de </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> esta página web</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>La transacción se ha rechazado por doble gasto. Tendrás que esperar a que se complete la transacción anterior.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>El límite de gas o el precio del gas es demasiado bajo: tu transacción se ha rechazado y tus fondos no se han tocado.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>La comisión de la transacción es demasiado baja: tu transacción se ha rechazado y tus fondos no se han tocado.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>La transacción se ha rechazado por fondos insuficientes; tus fondos no se han tocado.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Estás enviando más de lo disponible.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>La etiqueta de destino es obligatoria.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>¡Ya existe un monedero con esa clave privada!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>No se ha encontrado la tarjeta SD. Comprueba que esté bien insertada.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Error al crear la copia de seguridad. Puede que tu tarjeta SD esté dañada.</translation>
    </message>
    <message>
        <source>Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Error al crear la copia de seguridad. Tessaro no puede escribir en la tarjeta SD porque no tiene un formato correcto; prueba con otra tarjeta SD o formatéala en FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Este importe es demasiado alto para este par de intercambio; inténtalo de nuevo con un importe menor o contacta con el soporte del exchange.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>No se ha podido contactar con el exchange; inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>La contraseña o el PIN del monedero son incorrectos.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>Se ha retirado la tarjeta SD durante la operación.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>No se puede crear la transacción de aceleración porque la transacción original ya se ha completado.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>No se puede crear la transacción de aceleración porque faltan datos. Inténtalo de nuevo dentro de unos minutos.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Este importe es demasiado alto para esta transacción; inténtalo de nuevo con un importe menor.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>¡Parámetros incorrectos!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Has cancelado la acción en tu dispositivo.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Se ha producido un error al copiar tu monedero (id: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Has tardado demasiado en confirmar la acción en tu dispositivo.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>El dispositivo no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Contraseña o PIN incorrectos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Error interno. Contacta con soporte, explica lo que estabas haciendo y proporciona esta información: %1 0x%2</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Estás usando una configuración no compatible y puedes tener problemas; soluciónalo actualizando tu %1 a la última versión.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>application</source>
        <translation>aplicación</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatible (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash nuevo formato</translation>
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
        <translation>Token de Solana</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Tipo desconocido (%1)</translation>
    </message>
    <message>
        <source>The node service did not accept the transaction: it was not sent, and your funds are untouched. Please try again later.</source>
        <translation>El servicio de nodos no ha aceptado la transacción: no se ha enviado y tus fondos están intactos. Vuelve a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked.</source>
        <translation>Tu Tessaro se ha desconectado mientras firmaba el mensaje. No se ha firmado nada; vuelve a firmar el mensaje cuando tu Tessaro esté conectado y desbloqueado.</translation>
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
        <translation>Haz clic aquí para más información sobre %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Red %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>¡Ajustes de la red %1 personalizados!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Detalles no disponibles.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Rango 24 h</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalización de mercado</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Volumen de negociación en 24 horas</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Valoración totalmente diluida</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Suministro circulante</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Suministro total</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Gráfico de precios de %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Última actualización: %2. Moneda: %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Proporcionado por %1</translation>
    </message>
</context>
<context>
    <name>Init.class</name>
    <message>
        <source>Abstain from voting</source>
        <translation>Abstenerse de votar</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Voto de desconfianza</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Votar al DRep
%1</translation>
    </message>
</context>
<context>
    <name>LockedScreenClassic</name>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global password.</source>
        <translation>Tu Tessaro se ha desconectado antes de desbloquearse. Vuelve a conectarlo e introduce tu contraseña global.</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Elegir dispositivo</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Introduce tu PIN global en el dispositivo seleccionado</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Ya hay otra contraseña global guardada. ¿Quieres sustituirla por la contraseña introducida?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Contraseña o PIN incorrectos</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>La contraseña global o el PIN global son incorrectos; inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Tessaro %1  [%2]</source>
        <translation>Tessaro %1  [%2]</translation>
    </message>
    <message>
        <source>Welcome to your Tessaro</source>
        <translation>Bienvenido a tu Tessaro</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometría disponible</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Introduce tu contraseña global</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>No se ha detectado ningún dispositivo</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Modo de solo lectura</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Dispositivo %1 conectado %2</translation>
    </message>
    <message>
        <source> &lt;font color=&quot;%1&quot;&gt;(View only mode)&lt;/font&gt;</source>
        <translation> &lt;font color=&quot;%1&quot;&gt;(Modo de solo lectura)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>¿Inicializar el nuevo dispositivo?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Se ha conectado un dispositivo nuevo. ¿Quieres inicializarlo ahora? &lt;br&gt;Esto bloqueará el monedero actual</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Los monederos son para el dinero de bolsillo.</translation>
    </message>
    <message>
        <source>Tessaro Is For Safe Keeping.</source>
        <translation>Tessaro es para guardar a salvo.</translation>
    </message>
    <message>
        <source>Learn more about Tessaro and the security we use to keep your tokens and coins safe.</source>
        <translation>Descubre más sobre Tessaro y la seguridad que usamos para proteger tus tokens y monedas.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Tranquilidad.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Rumbo a la luna.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Yo guardo tus NFT.</translation>
    </message>
    <message>
        <source>Tessaro %1</source>
        <translation>Tessaro %1</translation>
    </message>
    <message>
        <source>Type your global password, then unlock: nothing was sent to your Tessaro.</source>
        <translation>Escribe tu contraseña global y luego desbloquea: no se ha enviado nada a tu Tessaro.</translation>
    </message>
    <message>
        <source>The device changed: type the password again</source>
        <translation>El dispositivo ha cambiado: vuelve a escribir la contraseña</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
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
        <translation>El dispositivo ha detectado un monedero dañado. Es un problema grave que te obligará a restaurar desde una copia de seguridad. Contacta con soporte.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Se ha producido un problema al leer los monederos; contacta con soporte con este mensaje: %1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERROR DE TEMA</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>No se ha encontrado el tema seleccionado: &apos;%1&apos;. Se vuelve al tema predeterminado.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>El tema &apos;%1&apos; contiene un error de tipo %2 en la propiedad %3. Se vuelve al tema predeterminado</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Seleccionar tema</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Moneda fiat de referencia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Usar biometría</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Tipo de dirección de Bitcoin usado</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio</source>
        <translation>Mostrar en la cartera las monedas sin fondos</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets</source>
        <translation>Incluir en el saldo los monederos ocultos</translation>
    </message>
    <message>
        <source>Automatic update check</source>
        <translation>Búsqueda automática de actualizaciones</translation>
    </message>
    <message>
        <source>Enable WalletConnect</source>
        <translation>Activar WalletConnect</translation>
    </message>
    <message>
        <source>Enable wallet name lookups</source>
        <translation>Activar la búsqueda de nombres de monederos</translation>
    </message>
    <message>
        <source>Show banners on main screen</source>
        <translation>Mostrar banners en la pantalla principal</translation>
    </message>
    <message>
        <source>Text zoom factor</source>
        <translation>Factor de zoom del texto</translation>
    </message>
    <message>
        <source>Confirmations until accepted</source>
        <translation>Confirmaciones hasta la aceptación</translation>
    </message>
    <message>
        <source>Warn me if fee exceeds</source>
        <translation>Avisarme si la comisión supera</translation>
    </message>
    <message>
        <source>Inactivity auto log out after</source>
        <translation>Cierre de sesión automático por inactividad tras</translation>
    </message>
    <message>
        <source>Log events on next application start</source>
        <translation>Registrar eventos en el próximo inicio de la aplicación</translation>
    </message>
    <message>
        <source>Show hidden wallets</source>
        <translation>Mostrar monederos ocultos</translation>
    </message>
    <message>
        <source>Show spam transactions</source>
        <translation>Mostrar transacciones de spam</translation>
    </message>
    <message>
        <source>Mark ERC-20 tokens</source>
        <translation>Marcar tokens ERC-20</translation>
    </message>
    <message>
        <source>Messages not to show again</source>
        <translation>Mensajes que no se volverán a mostrar</translation>
    </message>
    <message>
        <source>Window size and position</source>
        <translation>Tamaño y posición de la ventana</translation>
    </message>
    <message>
        <source>Price chart period</source>
        <translation>Periodo del gráfico de precios</translation>
    </message>
    <message>
        <source>Side panels</source>
        <translation>Paneles laterales</translation>
    </message>
    <message>
        <source>Portfolio view</source>
        <translation>Vista de la cartera</translation>
    </message>
    <message>
        <source>NFT view</source>
        <translation>Vista de NFT</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Redes personalizadas</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Tokens personalizados</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Monedas mostradas/ocultas</translation>
    </message>
    <message>
        <source>Favourite currencies</source>
        <translation>Monedas favoritas</translation>
    </message>
    <message>
        <source>settings of a device</source>
        <translation>ajustes de un dispositivo</translation>
    </message>
    <message>
        <source>one other setting</source>
        <translation>otro ajuste</translation>
    </message>
    <message numerus="yes">
        <source>%n other settings</source>
        <translation>
            <numerusform>otro ajuste</numerusform>
            <numerusform>otros %n ajustes</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>No se pueden guardar los ajustes</translation>
    </message>
    <message>
        <source>Tessaro cannot write its settings file %1. Nothing you change will be saved until the folder %2 is writable.</source>
        <translation>Tessaro no puede escribir su archivo de ajustes %1. No se guardará ningún cambio hasta que se pueda escribir en la carpeta %2.</translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. What could not be read back was left out; every setting that could be read was kept.</source>
        <translation>No se ha podido leer el archivo de ajustes completo. Lo que no se ha podido leer se ha descartado; se han conservado todos los ajustes legibles.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Your settings file could not be read whole. These settings could not be read back and may be missing or wrong: %1.</source>
        <translation>No se ha podido leer el archivo de ajustes completo. Estos ajustes no se han podido leer y pueden faltar o ser incorrectos: %1.</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>Archivo de ajustes dañado</translation>
    </message>
    <message>
        <source>The damaged file is kept unchanged at %1.</source>
        <translation>El archivo dañado se conserva sin cambios en %1.</translation>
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
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>network</source>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>NameRoom</name>
    <message>
        <source>A name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>letters outside A to Z, &quot;&lt;&quot; and &quot;&gt;&quot; take 2 to 4 bytes each</source>
        <translation>las letras fuera de la A a la Z, «&lt;» y «&gt;» ocupan de 2 a 4 bytes cada una</translation>
    </message>
    <message>
        <source>letters outside A to Z take 2 to 4 bytes each</source>
        <translation>las letras fuera de la A a la Z ocupan de 2 a 4 bytes cada una</translation>
    </message>
    <message numerus="yes">
        <source>Too long: a name holds at most %n bytes, and this one takes %1 (%2).</source>
        <translation>
            <numerusform>Demasiado largo: un nombre admite como máximo %n byte y este ocupa %1 (%2).</numerusform>
            <numerusform>Demasiado largo: un nombre admite como máximo %n bytes y este ocupa %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not taken: a name holds at most %n bytes, and that would take %1 (%2).</source>
        <translation>
            <numerusform>No aceptado: un nombre admite como máximo %n byte y esto ocuparía %1 (%2).</numerusform>
            <numerusform>No aceptado: un nombre admite como máximo %n bytes y esto ocuparía %1 (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NavigationPanel</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro va a retirar el soporte de EOS y lo eliminará en la próxima versión.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Primero debes activar WalletConnect en &quot;Ajustes/Ajustes de la aplicación/Preferencias&quot;.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Error de certificado</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Límite de solicitudes de la API alcanzado</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Redes con problemas:</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Cartera</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Mis NFT</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Añadir monedero</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translation>Exportar al móvil</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>Sin respaldo</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>Respaldado</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Aún sin respuesta</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Se ha producido un error al añadir las definiciones de tokens personalizados. No se ha añadido ninguna definición.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Se han añadido todas las definiciones de tokens personalizados seleccionadas.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Error al añadir las definiciones de tokens personalizados.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Definiciones de tokens personalizados añadidas para </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> No se han podido añadir otras definiciones de tokens.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definiciones de tokens personalizados</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Tokens detectados automáticamente</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Se han encontrado las siguientes definiciones de tokens personalizados compatibles:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Añadir selección</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupAlertGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>PopupConfirmGeneric</name>
    <message>
        <source>Never show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Seleccionar red de destino</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Se creará un nuevo monedero de %1 con la misma contraseña, PIN y clave privada.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>¡Ya existe un monedero de %2 (%1) con esta dirección!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Tessaro!</source>
        <translation>¡Confirma la copia del monedero en tu Tessaro!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Monedero copiado correctamente.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Copiar monedero de %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>A la red</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Contraseña actual del monedero:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it copied the wallet, so whether the %1 wallet was made cannot be known. Once your Tessaro is unlocked again, your %1 wallets show whether the copy is there.</source>
        <translation>Tu Tessaro se ha desconectado mientras copiaba el monedero, así que no se puede saber si se ha creado el monedero de %1. Cuando tu Tessaro vuelva a estar desbloqueado, tus monederos de %1 mostrarán si la copia está ahí.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it copied the wallet: the %1 wallet was made.</source>
        <translation>Tu Tessaro se ha desconectado justo después de copiar el monedero: se ha creado el monedero de %1.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it refused the copy, so no %1 wallet was made: %2</source>
        <translation>Tu Tessaro se ha desconectado después de rechazar la copia, así que no se ha creado ningún monedero de %1: %2</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Ahora mismo no tienes ningún monedero.
Crea primero un monedero.</translation>
    </message>
    <message>
        <source>Choose currency</source>
        <translation>Elegir moneda</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Seleccionar moneda</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RED</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Selecciona primero una moneda para continuar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>DRep details</source>
        <translation>Detalles del DRep</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>Editar nombre del monedero</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>The exchange did not give a valid address for this purchase. Please try again later or contact the exchange support.</source>
        <translation>El exchange no ha proporcionado una dirección válida para esta compra. Inténtalo de nuevo más tarde o contacta con el soporte del exchange.</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Intercambiar %1 por %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Operar</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Cargando datos de negociación, espera...</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>¡No hay opciones de negociación disponibles!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Se ha producido un error al obtener los pares de intercambio; inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>No hay ofertas disponibles para comprar %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>No tienes suficiente %1 en este monedero para usarlo como origen.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>No disponible en modo de solo lectura.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>No hay pares de intercambio disponibles para %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Convertir desde:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Comprar con:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Convertir a:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Criptomoneda que comprar:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RED</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Exchanges disponibles y tipos para 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Selecciona una moneda de destino.</translation>
    </message>
    <message>
        <source>1 %1 %2 </source>
        <translation>1 %1 %2 </translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 no disponible; se muestra un valor calculado)</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIJO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOTANTE</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>He leído y entendido los &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Términos&amp;amp;Condiciones&lt;/a&gt; de %1&lt;br&gt;y entiendo que Tessaro no es responsable en ningún caso.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>¡Ahora mismo no puedes operar con esta moneda!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Tessaro is in no way liable.</source>
        <translation>Debes aceptar los términos y entender que Tessaro no es responsable en ningún caso.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Selecciona un tipo de cambio.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Exportar todos los monederos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>Corregir saldo Byron</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>Hay %1 ADA en entradas de tipo Byron; ese importe no cuenta para las recompensas de delegación. Puedes corregirlo enviando todos los fondos a la dirección Shelley de tu monedero.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>¿Quieres corregirlo? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Importación directa</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Importación por transferencia</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Un monedero no seguro te deja expuesto a los hackers, pero resulta útil si aún necesitas hacer algunas últimas transacciones con un monedero no seguro sin usar otro software.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Tessaro. </source>
        <translation>La mejor opción para la mayoría de usuarios. Transfiere tus fondos de un monedero existente a una clave privada recién generada que nunca ha salido de tu Tessaro. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>TRANSFERIR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Detalles del NFT %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>colección</translation>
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
        <translation>Red: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Monedero: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nombre del monedero: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nombre de la colección: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID de la colección: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>No hay detalles disponibles.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>No disponible en modo de solo lectura</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>No hay fondos disponibles para esta transacción o el monedero aún no se ha cargado.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Detalles proporcionados por</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Changing global PIN</source>
        <translation>Cambio del PIN global</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Tessaro.</source>
        <translation>Introduce el PIN global antiguo y el nuevo en tu Tessaro.</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Configuración del PIN/contraseña global</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Tessaro.</source>
        <translation>Introduce el PIN global en tu Tessaro.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Contraseña global antigua:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Nueva contraseña global:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Contraseña global:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Confirmar nueva contraseña global:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Confirmar contraseña global:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>El PIN y la contraseña globales se han cambiado correctamente.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new ones. If wallets are missing once it is unlocked, restore them from your backup.</source>
        <translation>Tu Tessaro se ha desconectado durante el cambio de su contraseña y PIN globales, así que no se puede saber si han cambiado. Conéctalo y desbloquéalo con la contraseña y el PIN antiguos; si se rechazan, con los nuevos. Si faltan monederos una vez desbloqueado, restáuralos desde tu copia de seguridad.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while its global password and PIN were being set, so whether they were set cannot be known. Plug it in again: if it asks to be set up, set them again; otherwise unlock it with the new password and PIN.</source>
        <translation>Tu Tessaro se ha desconectado mientras se establecían su contraseña y PIN globales, así que no se puede saber si se han establecido. Vuelve a conectarlo: si pide configurarse, establécelos de nuevo; si no, desbloquéalo con la contraseña y el PIN nuevos.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>La contraseña y el PIN del monedero son opcionales, ¡pero muy recomendables para mayor seguridad!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Contraseña antigua del monedero:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Nueva contraseña del monedero:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Confirmar nueva contraseña del monedero:</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Contraseña del monedero cambiada correctamente para:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Tessaro.</source>
        <translation>Introduce el PIN antiguo y el nuevo del monedero en tu Tessaro.</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available &lt;a href=&quot;%1&quot;&gt;here&lt;/a&gt;</source>
        <translation>Tessaro va a retirar el soporte de EOS y lo eliminará en la próxima versión. Migra tus claves privadas a otro monedero. &lt;br&gt;&lt;br&gt;Más información disponible &lt;a href=&quot;%1&quot;&gt;aquí&lt;/a&gt;</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>¡Esta función no está disponible en modo de solo lectura!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Contraseña del monedero</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;
Wallet address: %1&lt;br&gt;
Wallet name: %2</source>
        <translation>Introduce la contraseña para verificar que la contraseña y el PIN del monedero son correctos.&lt;br&gt;
Dirección del monedero: %1&lt;br&gt;
Nombre del monedero: %2</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verificar monedero</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Introduce el PIN del monedero en tu Tessaro para verificar la contraseña y el PIN del monedero.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Importar clave privada de %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Crear monedero</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Crear monedero de %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>La contraseña y el PIN del monedero son opcionales, ¡pero muy recomendables para mayor seguridad!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Clave privada:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Descripción del monedero:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>p. ej., &apos;Mi monedero favorito&apos;</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Contraseña del monedero:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Repetir contraseña del monedero:</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Introduce una clave privada válida</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Primero debes activar el modo avanzado en &quot;Ajustes/Ajustes de la aplicación/Preferencias&quot;.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Importar monedero</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Selecciona primero una moneda.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Introduce en el dispositivo un PIN del monedero que se usará para este nuevo monedero.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>El PIN y la contraseña del monedero son correctos.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>¡Monedero creado!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>¡Guarda la contraseña y el PIN del monedero en lugar seguro y no los olvides! Perderlos significa perder el acceso a tus activos para siempre.</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Te recomendamos verificar la contraseña/PIN del monedero antes de continuar.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your wallet list shows whether the wallet was created.</source>
        <translation>Tu Tessaro se ha desconectado antes de confirmar el nuevo monedero. Cuando vuelva a estar desbloqueado, tu lista de monederos mostrará si el monedero se ha creado.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>ESTE ES EL MONEDERO BOUNTY DE TESSARO. NO ENVÍES FONDOS A ESTA DIRECCIÓN: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>¡Selecciona una dirección de tipo Shelley si piensas hacer staking de %1!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Asegúrate de recibir los fondos en la &lt;br&gt;red %1.</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>¡Solo se admiten de forma nativa los NFT de %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>No se ha podido escribir en el archivo: </translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Envíame</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>A mi dirección</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>¡Asegúrate de enviar los fondos a la red %1!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This wallet was not found on the device.</source>
        <translation>Este monedero no se ha encontrado en el dispositivo.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Introduce el PIN del monedero en tu Tessaro para verificar la contraseña y el PIN del monedero.</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Contraseña del monedero</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verificar monedero</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Introduce la contraseña para verificar que la contraseña y el PIN del monedero son correctos.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Nombre del monedero: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Dirección del monedero:</translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Estás intentando copiar la dirección del monedero bounty de Tessaro. ¡NO debes enviar fondos a esta dirección!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>¡COPIADO!</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Tessaro</source>
        <translation>Haz clic aquí para verificar las direcciones en tu Tessaro</translation>
    </message>
    <message>
        <source>Confirm addresses on your Tessaro</source>
        <translation>Confirma las direcciones en tu Tessaro</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Tipo de dirección:</translation>
    </message>
    <message>
        <source>No QR code can be made of this address.</source>
        <translation>No se puede generar un código QR de esta dirección.</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Como buena práctica, te recomendamos verificar el monedero antes de recibir fondos.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>No disponible en modo de solo lectura</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>ESTE ES EL MONEDERO BOUNTY DE TESSARO. ¡NO ENVÍES FONDOS A ESTA DIRECCIÓN!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>El PIN y la contraseña del monedero son correctos.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Elige un destino</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Archivos de imagen (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 en la red %2</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it was to show the addresses, so they were not verified. Before you share an address, verify it on your Tessaro once it is connected and unlocked.</source>
        <translation>Tu Tessaro se ha desconectado cuando iba a mostrar las direcciones, así que no se han verificado. Antes de compartir una dirección, verifícala en tu Tessaro cuando esté conectado y desbloqueado.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it showed the addresses and you confirmed them there.</source>
        <translation>Tu Tessaro se ha desconectado justo después de mostrar las direcciones y de que las confirmaras en él.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it answered that the addresses were not shown, so they were not verified: %1</source>
        <translation>Tu Tessaro se ha desconectado después de responder que no se mostraron las direcciones, así que no se han verificado: %1</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the addresses, so they were not verified: %1</source>
        <translation>Tu Tessaro no ha mostrado las direcciones, así que no se han verificado: %1</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>Restore your TESSARO</source>
        <translation>Restaurar tu TESSARO</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>PARTES QUE FALTAN:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>IMPORTADAS CORRECTAMENTE %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Escanea o importa al menos una imagen para ver las partes que faltan.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Has escaneado todas las partes de la copia de seguridad. ¡Ya puedes hacer clic en Restaurar!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Tendrás que escanear todas las partes. Esta todavía falta.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Elige un archivo que contenga códigos QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Archivos de imagen (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Conecta una webcam al ordenador. Ten en cuenta que puede que tengas que reiniciar la aplicación Tessaro al conectar una webcam.</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Copia de seguridad sin nombre)</translation>
    </message>
    <message>
        <source>Restore your Tessaro</source>
        <translation>Restaurar tu Tessaro</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>No se han encontrado copias de seguridad en la MicroSD.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Cargando copias de seguridad...</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Falta la tarjeta SD</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>No se ha detectado ninguna tarjeta SD.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>¡Error al leer la MicroSD!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>No se ha podido leer la tarjeta MicroSD; puede que esté dañada o mal insertada.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>¡Selecciona primero una copia de seguridad!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup your Tessaro</source>
        <translation>Copia de seguridad de tu Tessaro</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>¿Dónde quieres guardar los códigos QR generados?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Advertencia: ¡se sobrescribirán los archivos existentes!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Imagen(es)</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nombre de la copia de seguridad</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Elige un nombre para tu copia de seguridad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Este importe es demasiado alto para este par de intercambio.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Se ha producido un error al obtener los tipos de cambio; inténtalo de nuevo más tarde. Si vuelve a ocurrir, envía un informe de error con el siguiente error: %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Enviar %1</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>¡Esta función no está disponible en modo de solo lectura!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>No se han podido obtener del servidor las salidas no gastadas. ¿Estás conectado a Internet?</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIJO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOTANTE</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID de token: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID de token: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Al pool con nombre: 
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
        <translation>De (%1)</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>p. ej., %1</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Dirección de cambio</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Importe mínimo: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Etiqueta de destino</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>La dirección de destino no admite esta función.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>p. ej., &apos;Mi transacción n.º 512&apos;</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>p. ej., 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Límite de gas</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>ADVERTENCIA: no se ha podido obtener la comisión de red; tendrás que indicar manualmente la comisión de la transacción.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Precio del gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Propina de la transacción</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Comisión de la transacción</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Cambio</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Cargando tipo en directo...</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Cambiar importe</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Usar recompensas</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Incluir las recompensas de staking en la transacción.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Debes participar en la gobernanza on-chain.</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Fijar TTL en</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Usar otra dirección de cambio</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Activa el modo avanzado para usar esta función.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Primero debes activar el modo avanzado en &quot;Ajustes/Ajustes de la aplicación/Preferencias&quot;.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Comprobando la transacción...</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>No es una dirección de %1 válida.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>¡Usa aquí una dirección de %1 válida!</translation>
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
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Tu registro se ha enviado correctamente.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Error desconocido. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Archivo de registro dañado.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Error al enviar el archivo de registro.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Error al enviar el registro. El archivo es demasiado grande. Usa un servicio externo de alojamiento de archivos.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Si no tienes un número de ticket, contacta primero con soporte.</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Enviar archivo de registro</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Tessaro support. Only do this if requested by the support team!</source>
        <translation>Este formulario enviará tus registros de depuración al soporte de Tessaro. ¡Hazlo solo si te lo pide el equipo de soporte!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Número de ticket:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Introduce aquí tu número de ticket</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Descripción (opcional):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Introduce aquí la descripción del problema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>No se ha encontrado el número de ticket.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Haz clic aquí para abrir tu ticket</translation>
    </message>
    <message>
        <source>The ticket could not be checked, so no log was sent. Please try again later.</source>
        <translation>No se ha podido comprobar el ticket, así que no se ha enviado ningún registro. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Enviar NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Anular registro</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>¿SEGURO QUE QUIERES CONTINUAR?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>¡Estás firmando datos binarios! Haz clic aquí para copiar los datos al portapapeles.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>¡Haz clic aquí para copiar los datos al portapapeles!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Estás firmando los siguientes datos:</translation>
    </message>
    <message>
        <source>The message held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>El mensaje contenía caracteres que ocultan o reordenan el texto; se muestran como [U+...].</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Introduce la contraseña del monedero para&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Requested by %1</source>
        <translation>Solicitado por %1</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Firmar transacción</translation>
    </message>
    <message>
        <source>The site receives the signed transaction and broadcasts it itself, whenever it chooses. Nothing is broadcast from Tessaro.</source>
        <translation>El sitio recibe la transacción firmada y la emite él mismo, cuando quiera. Tessaro no emite nada.</translation>
    </message>
    <message>
        <source>The message is empty: the site asks for a signature over no data.</source>
        <translation>El mensaje está vacío: el sitio pide una firma sobre ningún dato.</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Unknown exchange</source>
        <translation>Exchange desconocido</translation>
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
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Tessaro.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Confirma o rechaza la transacción en tu Tessaro.&lt;br&gt; Estos son los datos de la transacción como referencia:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Transacción de intercambio verificada por</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Dirección del contrato</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Dirección del token</translation>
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
        <translation>Importe de origen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Generar cuenta de token para</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Delegar en el DRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Gobernanza</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Abstenerse siempre de votar</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Voto de desconfianza siempre</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transferir a</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Aprobar transferencia a</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Registrar dirección</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Anular registro de dirección</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delegar en el pool</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Retirar recompensas</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Importe de destino</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> Aprox.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Etiqueta de destino</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID de token</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Incluido en la transacción:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Comisión de retransmisión</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>¡Contiene datos desconocidos proporcionados por un tercero!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Límite de gas</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Precio del gas</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Propina</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Comisión de creación de cuenta</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>Estado KYC</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Puede que tengas que enviar información adicional a %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Comisión máx.</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Oferta válida hasta</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Terms and Conditions&lt;/a&gt; &lt;br&gt;and I understand that Tessaro is in no way liable.</source>
        <translation>He leído y entendido los &lt;a style=&quot;color:%3&quot; href=&quot;%2&quot;&gt;Términos y condiciones&lt;/a&gt; de %1 &lt;br&gt;y entiendo que Tessaro no es responsable en ningún caso.</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>The time an exchange offer has left, minutes:seconds.</extracomment>
        <translation>quedan %1:%2</translation>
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
        <translation>RECHAZO</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>ACEPTO</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>This is not valid hex data!</source>
        <translation>¡No son datos hexadecimales válidos!</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Firmar mensaje</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Selecciona el tipo de %1:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>firma</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Datos hex</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Introduce el mensaje que se va a firmar:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Firma del mensaje</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Copiar clave pública</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clave pública:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Copiar firma</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Comisión fija</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>EN RETIRADA</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>¡Este monedero está ocupado delegando! ¡Inténtalo de nuevo más tarde!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>¡Este monedero ya está delegado en el pool seleccionado!</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Detalles del stake pool</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Mostrar el ID del stake pool</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Mostrar el hash del stake pool</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Haz clic aquí para copiar el valor al portapapeles</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Coste fijo</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Stake activo</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>El stake que usa actualmente el pool. El estado se capturó en la época anterior.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Pledge</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Fecha de retirada</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Monedero delegado</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID del monedero</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Recompensas de staking</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Próxima delegación</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID del próximo pool delegado</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>¡Este monedero ya está delegado en este pool!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Enviado a</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Recibido de</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREAR CUENTA</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>INTERCAMBIADO A</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>INTERCAMBIADO DESDE</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRO</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ANULACIÓN DE REGISTRO</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGACIÓN</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGACIÓN EN DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APROBADO PARA TRANSFERENCIA</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERENCIA SALIENTE</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT enviado a</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT recibido de</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>Esta acción marcará esta transacción como spam y la ocultará de la lista de transacciones. ¿Seguro?</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Detalles de la transacción</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Marcar como no spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Marcar como spam</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando la actualización...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparando la actualización...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>La aplicación está lista para actualizarse. Haz clic en Confirmar para cerrar la aplicación.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>ACCIÓN REQUERIDA EN EL DISPOSITIVO</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Introduce tu PIN para firmar los datos.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>¡Esta función no está disponible en modo de solo lectura!</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Monedero: %1</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>URL de WalletConnect: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Introduce aquí la URL de WalletConnect</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Selecciona los monederos que se usarán con WalletConnect:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Moneda: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBLIGATORIO</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>OPCIONAL</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Escanea o pega la URL de WalletConnect antes de continuar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Disconnect first!</source>
        <translation>¡Desconecta primero!</translation>
    </message>
    <message>
        <source>Not served by this wallet, left out: %1</source>
        <translation>No admitidas por esta cartera, se omiten: %1</translation>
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
        <translation>Responsabilidad</translation>
    </message>
    <message>
        <source>The Tessaro application is provided &quot;as is&quot;. To the fullest extent permitted by law, neither WalletConnect nor Tessaro makes any warranty, express or implied, including any implied warranty of merchantability, of fitness for a particular purpose or of non-infringement.&lt;br&gt;&lt;br&gt;Neither WalletConnect nor Tessaro nor its suppliers shall be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if they have been advised that such loss may occur.&lt;br&gt;&lt;br&gt;In this notice, consequential loss means any indirect loss, any real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whatever the legal ground.&lt;br&gt;&lt;br&gt;Some jurisdictions do not allow such exclusions or limitations, so they may not apply to you.</source>
        <translation>La aplicación Tessaro se proporciona &quot;tal cual&quot;. En la máxima medida permitida por la ley, ni WalletConnect ni Tessaro ofrecen garantía alguna, expresa o implícita, incluida cualquier garantía implícita de comerciabilidad, de idoneidad para un fin determinado o de no infracción.&lt;br&gt;&lt;br&gt;Ni WalletConnect ni Tessaro ni sus proveedores serán responsables de ninguna pérdida consecuente sufrida por ti o por un tercero derivada del uso o de la imposibilidad de uso de la aplicación y del servicio, aunque se les haya advertido de la posibilidad de dicha pérdida.&lt;br&gt;&lt;br&gt;En este aviso, pérdida consecuente significa cualquier pérdida indirecta, cualquier pérdida real o prevista de beneficios, ventajas, ingresos, negocio, fondo de comercio, oportunidades, ahorros, reputación o uso, y cualquier pérdida o corrupción de datos, sea cual sea su fundamento jurídico.&lt;br&gt;&lt;br&gt;Algunas jurisdicciones no permiten tales exclusiones o limitaciones, por lo que es posible que no se te apliquen.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>¡Lo entiendo!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Debes entender los riesgos de responsabilidad antes de activar esta función.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>¡Importe demasiado bajo en el monedero seleccionado!
Selecciona otro monedero o envía primero fondos a este monedero.</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>No hay ofertas disponibles para comprar %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>No tienes suficiente %1 en este monedero para usarlo como origen.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Ahora mismo no tienes ningún monedero para guardar %1. 
Haz clic en &apos;%2&apos; para crear un monedero.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Seleccionar monedero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>OTHER</source>
        <translation>OTROS</translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Solo favoritos</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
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
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variación</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Agrupar por red</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Moneda </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Red </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Variación </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valor </translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Escribe aquí para buscar monedas...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Mi cartera</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>TU VALOR TOTAL</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Añadir monedero</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tessaro is deprecating EOS support, and will remove it in next release!</source>
        <translation>Tessaro va a retirar el soporte de EOS y lo eliminará en la próxima versión.</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>network</source>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>seguro por defecto</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>sin minar bitcoins</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>configurando exchanges</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>precargando 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>all your crypto are belong to us</translation>
    </message>
    <message>
        <source>your safekeeping quorle</source>
        <translation>tu quorle de custodia</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>nunca voy a entregar tus claves</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>no te estamos vigilando</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>no contiene mercurio</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>preparaos</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>yo estoy aquí por la tecnología</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>prepara tu Lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brum brum</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>preparando los fondos para lo que venga</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>descargando toda la cadena de bloques</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>por favor, hodl</translation>
    </message>
    <message>
        <source>it is I, Tessaro!</source>
        <translation>¡soy yo, Tessaro!</translation>
    </message>
    <message>
        <source>contains Quennic</source>
        <translation>contiene Quennic</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>¡por el poder de la blockchain!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>preparando un plan astuto...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Tessaro&apos;</source>
        <translation>se pronuncia &apos;Tessaro&apos;</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>libera tus criptomonedas</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>probando SCE a AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>gran estación central</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>creando 2000 monederos...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>inserte el disquete n.º 5 para continuar</translation>
    </message>
    <message>
        <source>ozzo fennik</source>
        <translation>ozzo fennik</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>espere, rebobinando la cinta</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>¡Solo puedes ejecutar una instancia de la aplicación!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Error %1 al inicializar la biblioteca</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Página %1/%2</translation>
    </message>
</context>
<context>
    <name>ReceiveNames</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>¡COPIADO!</translation>
    </message>
</context>
<context>
    <name>ReceiveSheet</name>
    <message>
        <source>To this address:</source>
        <translation>A esta dirección:</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Tipo de dirección:</translation>
    </message>
</context>
<context>
    <name>RestoreSequence</name>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>¿Seguro que quieres restaurar tu dispositivo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR TESSARO!</source>
        <translation>¡ESTO BORRARÁ TODOS LOS DATOS DE TU TESSARO!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm restoration on your Tessaro.</source>
        <translation>Confirma la restauración en tu Tessaro.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RESTAURACIÓN CORRECTA</translation>
    </message>
    <message>
        <source>Your Tessaro was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Tu Tessaro se ha restaurado correctamente desde la copia de seguridad.&lt;br&gt;&lt;br&gt;Asegúrate de &lt;b&gt;usar las contraseñas y los PIN tal como eran en el momento de la copia de seguridad&lt;/b&gt; usada para esta restauración.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are missing.</source>
        <translation>Tu Tessaro se ha desconectado durante la restauración, así que no se puede saber cuánto de la copia de seguridad se ha restaurado. Conecta y desbloquea tu Tessaro, revisa tu lista de monederos y vuelve a restaurar si faltan monederos.</translation>
    </message>
</context>
<context>
    <name>SendAddressField</name>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>¡La dirección contiene espacios!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>¡Haz clic aquí para quitar los espacios!</translation>
    </message>
</context>
<context>
    <name>SendTargetWallet</name>
    <message>
        <source>Target wallet</source>
        <translation>Monedero de destino</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Añadir monedero</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Mostrar/ocultar monedas</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Restablecer advertencias</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Añadir/modificar redes personalizadas</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Añadir/modificar tokens personalizados</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Renombrar dispositivo</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Cambiar contraseña/PIN global</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Restaurar dispositivo</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formatear tarjeta SD</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Alto ahí</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Modo de solo lectura</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Eliminar copias de seguridad</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>¿Seguro que quieres restablecer todas las ventanas de confirmación con &quot;No volver a mostrar&quot;?</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>Cambiar el PIN global es una operación delicada que requiere que el firmware y el software sean compatibles. Actualiza tu firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>¡Cambiar el PIN global es una operación delicada!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>¡SI OLVIDAS TU PIN GLOBAL O DESCONECTAS EL DISPOSITIVO DURANTE EL CIFRADO, PERDERÁS TODOS TUS MONEDEROS PARA SIEMPRE!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> ¡CONFIRMA QUE HAS HECHO UNA COPIA DE SEGURIDAD ANTES DE CONTINUAR!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Cambiar contraseña/PIN global</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Cambiar nombre del dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Tessaro</source>
        <translation>Confirma el nuevo nombre del dispositivo en tu Tessaro</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Dispositivo trabajando</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Leyendo la tarjeta SD...</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %n backups, are you sure you want to format (erase) it?</source>
        <translation>
            <numerusform>ADVERTENCIA: esta tarjeta SD contiene %n copia de seguridad. ¿Seguro que quieres formatearla (borrarla)?</numerusform>
            <numerusform>ADVERTENCIA: esta tarjeta SD contiene %n copias de seguridad. ¿Seguro que quieres formatearla (borrarla)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>¿Seguro que quieres formatear (borrar) esta tarjeta SD?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Tessaro.</source>
        <translation>Confirma el formateo en tu Tessaro.</translation>
    </message>
    <message>
        <source>There are no backup pages to make.</source>
        <translation>No hay páginas de copia de seguridad que generar.</translation>
    </message>
    <message>
        <source>A backup page could not be drawn. Please start the backup again.</source>
        <translation>No se ha podido dibujar una página de la copia de seguridad. Vuelve a iniciar la copia de seguridad.</translation>
    </message>
    <message>
        <source>A backup page could not be captured. Please start the backup again.</source>
        <translation>No se ha podido capturar una página de la copia de seguridad. Vuelve a iniciar la copia de seguridad.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>El nombre del dispositivo se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>No se ha detectado ninguna tarjeta SD</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Se ha producido un error no especificado al obtener las copias de seguridad; contacta con soporte y proporciona esta información: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>La tarjeta SD se ha formateado correctamente; ya puedes usarla para copias de seguridad.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Elige un archivo</translation>
    </message>
    <message>
        <source>Tessaro firmware (*.bin)</source>
        <translation>Firmware de Tessaro (*.bin)</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Consulta tu dispositivo para ver más instrucciones.</translation>
    </message>
    <message>
        <source>Tessaro settings</source>
        <translation>Ajustes de Tessaro</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Firmware del dispositivo</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Mostrar/ocultar monedas</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Restablecer advertencias</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>Redes personalizadas</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>Tokens personalizados</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Renombrar dispositivo</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Contraseña/PIN global</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Respaldo y restauración</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Restaurar dispositivo</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Borrar copias de seguridad</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formatear tarjeta SD</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>Licencias OSS</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Elige uno de los &lt;b&gt;ajustes&lt;/b&gt; de la izquierda.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows the old one.</source>
        <translation>Tu Tessaro se ha desconectado mientras se le cambiaba el nombre, así que no se puede saber si ha tomado el nombre nuevo. Cuando esté conectado y desbloqueado, la lista de dispositivos mostrará su nombre; cámbialo de nuevo si muestra el antiguo.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot be known. Connect and unlock your Tessaro, then format the card again before you back up to it.</source>
        <translation>Tu Tessaro se ha desconectado mientras formateaba la tarjeta SD, así que no se puede saber si la tarjeta se ha formateado. Conecta y desbloquea tu Tessaro y vuelve a formatear la tarjeta antes de hacer una copia de seguridad en ella.</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>ENVIAR</translation>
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
        <translation>No es un importe. Escríbelo como %1.</translation>
    </message>
    <message>
        <source>This amount can be read two ways. Write it as %1.</source>
        <translation>Este importe se puede interpretar de dos formas. Escríbelo como %1.</translation>
    </message>
    <message>
        <source>Write the amount as %1.</source>
        <translation>Escribe el importe como %1.</translation>
    </message>
    <message>
        <source>Whole numbers only.</source>
        <translation>Solo números enteros.</translation>
    </message>
    <message numerus="yes">
        <source>At most %n decimal places.</source>
        <translation>
            <numerusform>Como máximo %n decimal.</numerusform>
            <numerusform>Como máximo %n decimales.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a digit before the decimal separator.</source>
        <translation>Escribe una cifra antes del separador decimal.</translation>
    </message>
    <message numerus="yes">
        <source>Too long: at most %n characters.</source>
        <translation>
            <numerusform>Demasiado largo: como máximo %n carácter.</numerusform>
            <numerusform>Demasiado largo: como máximo %n caracteres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSApplication</name>
    <message>
        <source>Keeping your crypto fresh and your quorle in sync</source>
        <translation>Mantenemos tus criptomonedas frescas y tu quorle sincronizado</translation>
    </message>
</context>
<context>
    <name>TSBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>ACCIÓN REQUERIDA EN EL DISPOSITIVO</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Sigue las instrucciones de tu dispositivo para continuar con la copia de seguridad.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nombre de la copia de seguridad</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Elige un nombre para tu copia de seguridad</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Copia de seguridad fallida</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>La copia de seguridad ha fallado con un error: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Copia de seguridad correcta</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Tessaro and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>La copia de seguridad se ha completado correctamente. Retira la tarjeta MicroSD del Tessaro y guárdala en un lugar seguro. Recuerda que el cifrado de la MicroSD solo es tan fuerte como tu combinación de contraseña/PIN.</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>GENERANDO COPIA DE SEGURIDAD</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Espera... </translation>
    </message>
    <message>
        <source>These backup pages could not be saved: %1</source>
        <translation>No se han podido guardar estas páginas de la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Backup not printed</source>
        <translation>Copia de seguridad no impresa</translation>
    </message>
    <message>
        <source>The backup pages were not printed, so this backup is not on paper. Start the backup again to print it.</source>
        <translation>Las páginas de la copia de seguridad no se han impreso, así que esta copia no está en papel. Vuelve a iniciar la copia de seguridad para imprimirla.</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>La copia de seguridad se ha completado correctamente.</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>¿Actualizar el dispositivo de solo lectura?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Se ha detectado un dispositivo de solo lectura. ¿Quieres actualizarlo para que refleje la copia de seguridad actual?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Introduce la nueva contraseña para el modo de solo lectura. Esta contraseña se usará para desbloquear tu dispositivo en modo de solo lectura.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Tessaro has an SD card inserted.</source>
        <translation>Hace una copia de seguridad de los datos CIFRADOS de tus monederos en una &lt;b&gt;tarjeta SD&lt;/b&gt;. Antes de hacerla, asegúrate de que tu Tessaro tenga una tarjeta SD insertada.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Esto &lt;b&gt;SÍ&lt;/b&gt; marcará tus monederos como respaldados.</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Hace una copia de seguridad de los datos CIFRADOS de tus monederos en una serie de &lt;b&gt;códigos QR&lt;/b&gt;. Una vez impresos, pueden guardarse en un lugar seguro.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Esto &lt;b&gt;NO&lt;/b&gt; marcará tus monederos como respaldados. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Elige una carpeta</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the backup. The backup was not completed; back up again once your Tessaro is connected and unlocked.</source>
        <translation>Tu Tessaro se ha desconectado durante la copia de seguridad. La copia de seguridad no se ha completado; vuelve a hacerla cuando tu Tessaro esté conectado y desbloqueado.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after the backup: the backup was written to the MicroSD card. Please remove the card from the Tessaro and store it someplace safe.</source>
        <translation>Tu Tessaro se ha desconectado justo después de la copia de seguridad: la copia se ha escrito en la tarjeta MicroSD. Retira la tarjeta del Tessaro y guárdala en un lugar seguro.</translation>
    </message>
</context>
<context>
    <name>TSComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Escribe aquí para buscar</translation>
    </message>
</context>
<context>
    <name>TSCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>ID desconocido: 0x</translation>
    </message>
</context>
<context>
    <name>TSCustomNetworksSettings</name>
    <message>
        <source>(modified)</source>
        <translation>(modificada)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(predefinida)</translation>
    </message>
    <message>
        <source>Editing %1</source>
        <translation>Editando %1</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Añadiendo nueva red personalizada</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>¡El Chain ID no puede estar vacío!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>¡El Chain ID es demasiado grande!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>¡El nombre de la red no puede estar vacío!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>¡La URL de RPC no puede estar vacía!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>¡El símbolo no puede estar vacío!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>¡Los decimales no pueden estar vacíos!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>¡Los decimales no pueden ser más de 77!</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Se ha producido un error; contacta con soporte y proporciona esta información: 0x%1</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>¡Ya existe una red con este Chain ID!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>¡La URL de RPC no es válida!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>¡El Chain ID no es válido! El RPC ha devuelto el ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>¡La clave de API no es válida!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Advertencia: ¡la URL del explorador no es válida! Solo estará disponible la información básica del monedero.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Red añadida correctamente.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Red actualizada correctamente.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Eliminar la red %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>¿Seguro que quieres eliminar esta red? También se eliminarán todas las definiciones de tokens personalizados de esta red.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Red eliminada correctamente.</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Ajustes de red restablecidos correctamente.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Seleccionar red</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Añadir red personalizada</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>Chain ID (obligatorio):</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Introduce aquí el Chain ID: ¡solo números, sin espacios!</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>No se puede cambiar el valor en una red predefinida</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Nombre de la red (obligatorio):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Introduce aquí el nombre de la red</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>URL de RPC (obligatoria):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Déjala vacía para usar la URL de RPC predeterminada</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Introduce aquí la URL de RPC</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Símbolo (obligatorio):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Introduce aquí el símbolo</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Introduce aquí el número de decimales</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL del explorador (opcional):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Déjala vacía para usar la URL del explorador predeterminada</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Introduce aquí la URL del explorador</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>Clave de API (opcional):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Introduce aquí la clave de API %1, si la tienes</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Actualizar red</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Guardar red</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>RPC host cannot be found!</source>
        <translation>¡No se encuentra el host de RPC!</translation>
    </message>
</context>
<context>
    <name>TSCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Dirección del contrato</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Dirección del token</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>%2 de %1: valor no válido.</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>No se han detectado monederos</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Añadiendo nuevo token</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Editando: %1</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definiciones de tokens personalizados</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Este tipo de token no es compatible.</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>No existe ningún monedero de este tipo.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haz clic aquí</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>¡Token obsoleto!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Parece que este token está obsoleto y ya no se usa, o se ha trasladado a su propia blockchain.</translation>
    </message>
    <message>
        <source>for more information.</source>
        <translation>para más información.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>¿Quieres continuar de todos modos?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Introduce el número de decimales</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Número de decimales no válido</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Introduce el nombre completo</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Introduce el nombre corto</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Token personalizado creado correctamente.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Token personalizado guardado correctamente.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>¿Seguro que quieres eliminar este token? Esto no afectará al saldo del token y siempre puedes volver a añadirlo más tarde.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Token eliminado correctamente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Buscando nuevas definiciones de tokens... ¡espera!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>No se han encontrado nuevas definiciones de tokens personalizados.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Seleccionar red</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Red seleccionada</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Seleccionar tipo de token</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Tipo de token seleccionado</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Seleccionar token</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Token seleccionado</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Añadir nuevo token %1 personalizado</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Introduce aquí %1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Buscando información del símbolo...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Buscando información del contrato...</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Algunos campos no se han podido obtener automáticamente; introduce esa información manualmente.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>No se han podido obtener los datos del contrato; introduce la información manualmente.</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>La siguiente información se ha obtenido automáticamente de la blockchain:</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Tipo de token no compatible.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Nombre completo:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Nombre corto / ticker:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>internal error TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>¡Ya existe!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Ya existe un token con esta dirección de contrato llamado &apos;%1&apos;.

 ¿Quieres activarlo en su lugar?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Se ha activado el token %1</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>¡Ya existe un token con esta dirección de contrato!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>No se ha activado el token %1</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Ya existe un token con ese nombre.</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Se ha producido un error desconocido; contacta con soporte y proporciona esta información: 0x%1</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Selecciona primero una red</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>La detección automática no está disponible en la red %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Guardar token</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TSDataView</name>
    <message>
        <source>network</source>
        <translation>red</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nombre de la colección: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID de la colección: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this TSListView or it doesn&apos;t exists!</source>
        <translation>¡No has seleccionado un tipo de delegado para este TSListView o no existe!</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>este artículo</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>El tipo de monedero principal %1 de este monedero no tiene fondos suficientes para enviar este token. Envía algo de %2 al monedero:</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>El tipo de monedero principal %1 de este monedero no tiene fondos suficientes para enviar este token. Envía algo de %1 al monedero:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Para más información, consulta </translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Para más información, consulta %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>No hay stake pools disponibles. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Tessaro</source>
        <translation>Confirma el nuevo nombre del monedero en tu Tessaro</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Colección: %1</translation>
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
        <translation>Elige qué ajustes quieres exportar:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Tokens personalizados</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Redes personalizadas</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Monedas mostradas/ocultas</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Selecciona al menos un tipo de ajuste para exportar</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Generar QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Error al crear los datos de exportación. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Elige un archivo</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>El archivo de ajustes se ha guardado.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>No se ha podido guardar el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the export. No settings file was saved.</source>
        <translation>Tu Tessaro se ha desconectado durante la exportación. No se ha guardado ningún archivo de ajustes.</translation>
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
        <translation>Dólar estadounidense</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Yen japonés</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Yuan chino</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Rublo ruso</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Franco suizo</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Dólar canadiense</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Rupia india</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Dólar de Hong Kong</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Won surcoreano</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Rand sudafricano</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Peso mexicano</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Dólar de Singapur</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Real brasileño</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Dólar neozelandés</translation>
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
        <translation>¡Tus ajustes se han importado correctamente!</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Restaura tus ajustes exportados desde un archivo.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restaura tus ajustes desde una serie de códigos QR impresos. Necesitarás una cámara o fotos de las páginas.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Se pueden importar los siguientes ajustes:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Tokens personalizados</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Redes personalizadas</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Monedas mostradas/ocultas</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>El archivo de importación no contiene datos de este tipo de ajuste</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Conecta una webcam al ordenador. Ten en cuenta que puede que tengas que reiniciar la aplicación Tessaro al conectar una webcam.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>IMPORTADAS %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Escanea o importa al menos una imagen para ver las partes que faltan.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Tendrás que escanear todas las partes. Esta todavía falta.</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Importando datos... ¡espera!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>No se han detectado datos adecuados</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Selecciona al menos un tipo de ajuste para importar</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Introduce la nueva contraseña para el dispositivo de solo lectura. Esta contraseña se usará para desbloquear tu dispositivo de solo lectura.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Error al importar los datos de ajustes. (Archivo %1)</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Cargar desde imagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Elige un archivo</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Elige un archivo que contenga códigos QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Archivos de imagen (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. Nothing was imported.</source>
        <translation>Tu Tessaro se ha desconectado durante la importación. No se ha importado nada.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the import. The import finished all the same: your settings were imported.</source>
        <translation>Tu Tessaro se ha desconectado durante la importación. Aun así, la importación ha terminado: tus ajustes se han importado.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected once the import had finished: your settings were imported.</source>
        <translation>Tu Tessaro se ha desconectado una vez terminada la importación: tus ajustes se han importado.</translation>
    </message>
    <message>
        <source>The view-only device was created; the lock screen lists it.</source>
        <translation>Se ha creado el dispositivo de solo lectura; la pantalla de bloqueo lo muestra.</translation>
    </message>
    <message>
        <source>No view-only device was created.</source>
        <translation>No se ha creado ningún dispositivo de solo lectura.</translation>
    </message>
    <message>
        <source>Whether the view-only device was created cannot be known: if the lock screen does not list it, import the file again once your Tessaro is connected and unlocked.</source>
        <translation>No se puede saber si se ha creado el dispositivo de solo lectura: si la pantalla de bloqueo no lo muestra, vuelve a importar el archivo cuando tu Tessaro esté conectado y desbloqueado.</translation>
    </message>
</context>
<context>
    <name>TSLib</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - ¡límite de solicitudes alcanzado!</translation>
    </message>
    <message>
        <source>the service</source>
        <translation>el servicio</translation>
    </message>
    <message>
        <source>, but it is too large to show</source>
        <translation>, pero es demasiado grande para mostrarlo</translation>
    </message>
    <message>
        <source>, but some records could not be read</source>
        <translation>, pero algunos registros no se han podido leer</translation>
    </message>
</context>
<context>
    <name>TSLicences</name>
    <message>
        <source>OSS licenses</source>
        <translation>Licencias OSS</translation>
    </message>
</context>
<context>
    <name>TSNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Selecciona la carpeta en la que guardar los archivos</translation>
    </message>
</context>
<context>
    <name>TSPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>TSPreferences</name>
    <message>
        <source>Select theme</source>
        <translation>Seleccionar tema</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Moneda fiat de referencia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Traducido por IA</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Usar biometría</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Usar siempre</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Usar en la sesión actual</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Borrar y no usar</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>N/D por ahora</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Actualiza primero el firmware</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Configurar en el sistema</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Se necesita consentimiento</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.&lt;/li&gt;    &lt;li&gt;This feature enhances security by allowing only you to access your stored credentials.&lt;/li&gt;    &lt;li&gt;You can disable biometric authentication at any time in your system settings or Tessaro Desktop Application.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Al activar la autenticación biométrica (como Touch ID o Face ID en macOS o Windows Hello en Windows), das tu consentimiento para usar las funciones de seguridad biométrica integradas en tu dispositivo para guardar tus contraseñas y acceder a ellas de forma segura.&lt;br&gt;&lt;div align=&quot;left&quot;&gt;&lt;ul&gt;    &lt;li&gt;Tus datos biométricos (huella dactilar, reconocimiento facial) nunca se comparten con nosotros y permanecen guardados de forma segura en tu dispositivo.&lt;/li&gt;    &lt;li&gt;Esta función mejora la seguridad, ya que solo tú puedes acceder a tus credenciales guardadas.&lt;/li&gt;    &lt;li&gt;Puedes desactivar la autenticación biométrica en cualquier momento en los ajustes del sistema o en la aplicación de escritorio de Tessaro.&lt;/li&gt;&lt;/ul&gt;&lt;/div&gt;&lt;br&gt;&lt;&lt;br&gt;Al continuar, reconoces y aceptas usar la autenticación biométrica para guardar contraseñas en este dispositivo.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Doy mi consentimiento</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>No doy mi consentimiento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>¡Esto borrará todas las contraseñas protegidas con biometría guardadas y desactivará la biometría! &lt;br&gt;&lt;br&gt;¿Seguro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Modo avanzado:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Tipo de dirección de Bitcoin usado</translation>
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
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Mostrar en la cartera las monedas sin fondos:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Incluir en el saldo los monederos ocultos:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Búsqueda automática de actualizaciones:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Activar WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Activar la búsqueda de nombres de monederos:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Mostrar banners en la pantalla principal:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Factor de zoom del texto:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Confirmaciones hasta la aceptación:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmaciones: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Avisarme si la comisión supera:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Importe: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Cierre de sesión automático por inactividad tras:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minutos: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Registrar eventos en el próximo inicio de la aplicación:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Seleccionar carpeta de registros:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Abrir carpeta de registros:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Send log file to Tessaro support:</source>
        <translation>Enviar archivo de registro al soporte de Tessaro:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Upload log file to support</source>
        <translation>Subir archivo de registro al soporte</translation>
    </message>
</context>
<context>
    <name>TSRemoveBackup</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Copia de seguridad sin nombre)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>¿SEGURO QUE QUIERES CONTINUAR? &lt;br&gt;&lt;br&gt;¡Esta operación no se puede deshacer!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Tessaro.</source>
        <translation>Confirma la eliminación de las copias de seguridad en tu Tessaro.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>No se han podido eliminar las siguientes copias de seguridad:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Todas las copias de seguridad seleccionadas se han borrado correctamente.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>CANCELADO</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>La acción se ha cancelado en tu dispositivo.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>No se han podido eliminar las copias de seguridad.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Falta la tarjeta SD</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>No se ha detectado ninguna tarjeta SD.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>¡Error al leer la MicroSD!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>No se ha podido leer la tarjeta MicroSD; puede que esté dañada o mal insertada.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Elige qué copias de seguridad quieres borrar:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>No se han encontrado copias de seguridad.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Cargando copias de seguridad...</translation>
    </message>
    <message numerus="yes">
        <source>Erase %1 of %n backup(s)</source>
        <translation>
            <numerusform>Borrar %1 de %n copia de seguridad</numerusform>
            <numerusform>Borrar %1 de %n copias de seguridad</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups: all selected backups were erased.</source>
        <translation>Tu Tessaro se ha desconectado justo después de borrar las copias de seguridad: se han borrado todas las copias seleccionadas.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after the erase was cancelled on it: no backup was erased.</source>
        <translation>Tu Tessaro se ha desconectado después de que se cancelara el borrado en él: no se ha borrado ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected right after it erased the backups.</source>
        <translation>Tu Tessaro se ha desconectado justo después de borrar las copias de seguridad.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected after it failed to erase the backups. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Tu Tessaro se ha desconectado después de no poder borrar las copias de seguridad. Cuando esté conectado y desbloqueado, la lista de copias mostrará cuáles siguen en la tarjeta.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it erased the backups, so which of them were erased cannot be known. Once it is connected and unlocked, the list of backups shows which are still on the card.</source>
        <translation>Tu Tessaro se ha desconectado mientras borraba las copias de seguridad, así que no se puede saber cuáles se han borrado. Cuando esté conectado y desbloqueado, la lista de copias mostrará cuáles siguen en la tarjeta.</translation>
    </message>
</context>
<context>
    <name>TSRestore</name>
    <message>
        <source>SD Card</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Tessaro has an SD card inserted.</source>
        <translation>Restaura los datos de tus monederos desde una tarjeta SD. Antes de restaurar, asegúrate de que tu Tessaro tenga una tarjeta SD insertada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Tessaro will be erased!</source>
        <translation>&lt;b&gt;ADVERTENCIA:&lt;/b&gt; ¡se borrarán todos los datos de tu Tessaro!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restaura los datos de tus monederos desde una serie de códigos QR impresos. Necesitarás una cámara o fotos de las páginas.</translation>
    </message>
</context>
<context>
    <name>TSSearch</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Bloq Mayús activado</translation>
    </message>
</context>
<context>
    <name>TSShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Monedas principales</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Tokens principales de Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Tokens personalizados de Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Ethereum</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Tokens personalizados de Polygon</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Polygon</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Tokens personalizados de BNB Smart Chain</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de BNB Smart Chain</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Tokens personalizados de Huobi</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Huobi</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Tokens personalizados de Fantom</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Fantom</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Tokens personalizados de Cronos</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Cronos</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Tokens personalizados de Avalanche C-Chain</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Avalanche C-Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Tokens personalizados de BNB Beacon Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de BNB Beacon Chain</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Tokens personalizados de Cardano</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Cardano</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Tokens personalizados de Solana</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Solana</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Tokens personalizados de Velas</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Velas</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Tokens personalizados nativos de Velas</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Tokens personalizados nativos de prueba de Velas</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Tokens personalizados de Tron</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Tron</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Redes personalizadas</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Tokens de redes personalizadas</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Escribe aquí para buscar monedas...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>¡Primero debes desactivar los tokens de %1!</translation>
    </message>
</context>
<context>
    <name>TSTextEdit</name>
    <message>
        <source>Cut %1</source>
        <translation>Cortar %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Pegar %1</translation>
    </message>
</context>
<context>
    <name>TSTextInput</name>
    <message>
        <source>Cut %1</source>
        <translation>Cortar %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Pegar %1</translation>
    </message>
</context>
<context>
    <name>TSThemes</name>
    <message>
        <source>Classic Mode</source>
        <translation>Modo clásico</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
</context>
<context>
    <name>TSUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Firmware actual del dispositivo: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Buscar actualización de firmware</translation>
    </message>
</context>
<context>
    <name>TSUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Versión actual de la aplicación: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Buscar actualización de software</translation>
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
        <translation>Crea, actualiza o elimina el dispositivo de solo lectura de Tessaro.&lt;br&gt;&lt;br&gt;Esta opción te permite ver todos tus monederos de criptomonedas sin conectar el dispositivo Tessaro real (con funciones limitadas; consulta más abajo).&lt;br&gt;&lt;br&gt;Solo se copiarán las direcciones públicas de los monederos. Las claves privadas permanecerán seguras en tu dispositivo Tessaro.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Funciones del modo de solo lectura:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Cartera</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Mis NFT</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Añadir monedero</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Actualizar dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Crear dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Introduce la nueva contraseña para el dispositivo de solo lectura. Esta contraseña se usará para desbloquear tu dispositivo de solo lectura.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Eliminar dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Error al eliminar el dispositivo de solo lectura. Código de error: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Dispositivo eliminado</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Se ha eliminado el dispositivo de solo lectura.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>¿Seguro que quieres eliminar el dispositivo de solo lectura?</translation>
    </message>
</context>
<context>
    <name>TSWalletConnect</name>
    <message>
        <source>The device signed for another account than the wallet&apos;s. Nothing was sent: the site was told that the request failed.</source>
        <translation>El dispositivo ha firmado para una cuenta distinta de la del monedero. No se ha enviado nada: se ha informado al sitio de que la solicitud ha fallado.</translation>
    </message>
    <message>
        <source>The site no longer waits for this answer. Nothing was sent.</source>
        <translation>El sitio ya no espera esta respuesta. No se ha enviado nada.</translation>
    </message>
</context>
<context>
    <name>TSWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Debes activar el modo avanzado para usar esta función.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Abrir preferencias</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Anular registro</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Enviar NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>¡Envía solo a direcciones de %1!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Contiene datos desconocidos proporcionados por un tercero.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Contiene instrucciones personalizadas proporcionadas por un tercero.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Monedero</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Desde el pool con ID:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Al pool con nombre:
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
        <translation>Enviar a</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>A (%1)</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>No hay fondos suficientes para esta transacción.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>¡Debes retirar las recompensas antes de anular el registro!</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Estás aprobando la transferencia de %1 de la red %3 a la red %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Estás transfiriendo %1 de la red %3 a la red %2</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Advertencia: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;¡La aprobación da a un tercero acceso a tus fondos! </translation>
    </message>
    <message>
        <source>The site&apos;s name or address held characters that hide or reorder text; they are shown as [U+...].</source>
        <translation>El nombre o la dirección del sitio contenía caracteres que ocultan o reordenan el texto; se muestran como [U+...].</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>¡Introduce una dirección de destino!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Este tipo de dirección no es compatible.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>¡La etiqueta de destino no puede ser mayor que 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>¡Ripple no permite enviar a la dirección de origen!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Introduce un importe.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Se necesita una comisión mínima de 1 %1.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>No es una dirección de %1 válida.</translation>
    </message>
    <message>
        <source>This address holds an invisible character.</source>
        <translation>Esta dirección contiene un carácter invisible.</translation>
    </message>
    <message>
        <source>The network fee could not be determined, so no transaction can be made yet. Please try again in a moment.</source>
        <translation>No se ha podido determinar la comisión de red, así que todavía no se puede hacer ninguna transacción. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>No tienes suficiente %3 en %1 para pagar la comisión. Tienes: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>No tienes suficiente %1 para pagar esta transacción.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Estás enviando a una cuenta de %1 vacía; debes enviar al menos %2 %1</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>No se puede crear el monedero</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>El monedero de destino no existe. ¡No estás enviando fondos suficientes para pagar la creación del monedero de destino! Envía al menos %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>No se puede crear el monedero de token</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>El monedero de token de destino no existe. ¡No tienes fondos suficientes en tu monedero de %2 para pagar su creación! Costaría %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>¿Crear monedero de token?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>El monedero de token de destino no existe. ¿Quieres pagar la creación del monedero de token de destino? Te costará %1 %2 adicionales.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>El monedero de token de destino no existe y no se puede crear porque has introducido una dirección de token como destino.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Estás intentando enviar a una cuenta que no existe. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>¿Quieres crearla?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>¿Quieres pagar su creación? Te costará %1 %2 adicionales.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>¿Quieres restar automáticamente del total final la comisión de creación de cuenta de %1 %2?&lt;br&gt;&lt;br&gt;El importe final enviado sería:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Enviar esta cantidad te dejaría con %1 %2, lo que no basta para pagar la comisión de creación de %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>¿Crear cuenta?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>No se puede crear</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Se ha producido un error inesperado. Código de error: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>No se ha podido contactar con el servicio web o ha enviado una respuesta no válida. Consulta nuestra página de estado del servidor para más información o contacta con nuestro soporte si ocurre a menudo.</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Se ha producido un error inesperado. Código de error: TE_%1</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>El exchange ha proporcionado una cuenta sin fondos con un importe mínimo demasiado bajo para crearla. Contacta con su soporte y proporciona esta información: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>¡Comisión de transacción elevada!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Comisión inusual</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Has enviado la transacción con una comisión inferior a los límites recomendados; la red podría rechazarla. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Has enviado la transacción con una comisión muy superior a los límites recomendados. Es probable que tu transacción se completara con comisiones más bajas. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Estás a punto de enviar todos los fondos. Ya no podrás enviar tokens (pagar comisiones) desde este monedero. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>¡El importe total de este monedero es demasiado bajo para realizar esta acción!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Si continúas, tu monedero no podrá gastar las recompensas. Conserva algo de ADA para mantener el acceso.</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Transacción de intercambio</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Tessaro.</source>
        <translation>Confirma que los detalles de la transacción de intercambio son correctos. La información proporcionada por el exchange se verificará criptográficamente en tu Tessaro.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Se ha agotado el tiempo de la transacción.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>La transacción se está enviando a la blockchain. Espera...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>La transacción original ya está confirmada; ¡no es posible acelerarla!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>¡Comisión de aceleración demasiado baja!</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the transaction. Nothing was sent.</source>
        <translation>Tu Tessaro se ha desconectado durante la transacción. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>¡Transacción enviada correctamente!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>KYC necesario</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>El exchange ha retenido esta transacción. Te pide que envíes información personal para verificar tu identidad.&lt;br&gt;&lt;br&gt;Envía un correo electrónico con la siguiente información:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID de transacción&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;Para&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;y el personal del exchange se pondrá en contacto contigo.</translation>
    </message>
    <message>
        <source>This address holds the character %1, which no address has.</source>
        <translation>Esta dirección contiene el carácter %1, que ninguna dirección tiene.</translation>
    </message>
    <message>
        <source>The address carries the destination tag %1, not %2.</source>
        <translation>La dirección lleva la etiqueta de destino %1, no %2.</translation>
    </message>
    <message>
        <source>The address carries no destination tag, not %1.</source>
        <translation>La dirección no lleva etiqueta de destino, no %1.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link.</source>
        <translation>Se ha tomado la dirección del enlace de pago.</translation>
    </message>
    <message>
        <source>The address was taken from the payment link; its other parts were not: %1.</source>
        <translation>Se ha tomado la dirección del enlace de pago; sus otras partes no: %1.</translation>
    </message>
    <message>
        <source>This payment link is not for %1: it cannot be paid from here.</source>
        <translation>Este enlace de pago no es para %1: no se puede pagar desde aquí.</translation>
    </message>
    <message>
        <source>This payment link asks for more than a payment to an address (%1): it cannot be paid from here.</source>
        <translation>Este enlace de pago pide más que un pago a una dirección (%1): no se puede pagar desde aquí.</translation>
    </message>
    <message>
        <source>This payment link holds no address that can be read.</source>
        <translation>Este enlace de pago no contiene ninguna dirección legible.</translation>
    </message>
    <message>
        <source>Sign transaction</source>
        <translation>Firmar transacción</translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</source>
        <translation>Estás transfiriendo fondos a través de &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; con la URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; asks for a signed transaction, which it broadcasts itself, whenever it chooses: Tessaro broadcasts nothing.</source>
        <translation>&lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; con la URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt; pide una transacción firmada, que emite él mismo, cuando quiera: Tessaro no emite nada.</translation>
    </message>
    <message>
        <source>Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.</source>
        <translation>El límite y el precio del gas se han obtenido de %1; te sugerimos dejarlos como están.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1, we suggest you leave it as it is preset. %1 set no gas price: Tessaro&apos;s is used.</source>
        <translation>El límite del gas se ha obtenido de %1; te sugerimos dejarlo como está. %1 no fijó el precio del gas: se usa el de Tessaro.</translation>
    </message>
    <message>
        <source>Gas price was obtained from %1, we suggest you leave it as it is preset. %1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>El precio del gas se ha obtenido de %1; te sugerimos dejarlo como está. %1 no fijó el límite del gas: se usa el de Tessaro.</translation>
    </message>
    <message>
        <source>%1 set no gas limit or gas price: Tessaro&apos;s are used.</source>
        <translation>%1 no fijó ni el límite ni el precio del gas: se usan los de Tessaro.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee.</source>
        <translation>%1 fijó una tarifa máxima de %2 Gwei y una tarifa de prioridad de %3 Gwei por unidad de gas (una transacción EIP-1559), que se firman tal como las fijó; el precio del gas es esa tarifa máxima.</translation>
    </message>
    <message>
        <source>Gas limit was obtained from %1 as well.</source>
        <translation>El límite del gas también se ha obtenido de %1.</translation>
    </message>
    <message>
        <source>%1 set no gas limit: Tessaro&apos;s is used.</source>
        <translation>%1 no fijó el límite del gas: se usa el de Tessaro.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>¡Esta transacción costaría %1 en comisiones! ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, and the priority fee is signed as it set it.</source>
        <translation>%1 fijó una tarifa máxima de %2 Gwei y una tarifa de prioridad de %3 Gwei por unidad de gas (una transacción EIP-1559); usted cambió la tarifa máxima a %4 Gwei, y la tarifa de prioridad se firma tal como la fijó.</translation>
    </message>
    <message>
        <source>%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, below that priority fee, so the priority fee signed is %4 Gwei too: it cannot be more than the max fee.</source>
        <translation>%1 fijó una tarifa máxima de %2 Gwei y una tarifa de prioridad de %3 Gwei por unidad de gas (una transacción EIP-1559); usted cambió la tarifa máxima a %4 Gwei, por debajo de esa tarifa de prioridad, así que la tarifa de prioridad firmada también es de %4 Gwei: no puede superar la tarifa máxima.</translation>
    </message>
    <message>
        <source>%1 set a gas limit of %2, above the %3 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price.</source>
        <translation>%1 fijó un límite de gas de %2, por encima de las %3 que una transacción puede usar en Ethereum: revíselo, ya que la tarifa puede llegar a ese límite por el precio del gas.</translation>
    </message>
    <message>
        <source>%1 asked for an EIP-1559 transaction and set no fees: Tessaro&apos;s gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays.</source>
        <translation>%1 pidió una transacción EIP-1559 sin fijar tarifas: el precio del gas de Tessaro se firma como su tarifa máxima y también como su tarifa de prioridad, lo que cuesta lo mismo que una transacción tradicional a ese precio.</translation>
    </message>
    <message>
        <source>Sends %1 %2 to %3.</source>
        <translation>Envía %1 %2 a %3.</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Comisión máx.</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Comisión aproximada</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Fondos adicionales necesarios:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>Enviar Cardano (tokens) requiere actualmente incluir %1 en la transacción. Lo exige el protocolo de Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Comisión de retransmisión: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Por la naturaleza de la blockchain de %1, las comisiones de transacción pueden cambiar con cada bloque.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsAmounts</name>
    <message>
        <source>From amount (%1)</source>
        <translation>Importe de origen (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID de token</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Dirección del token</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Importe (%1)</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID del intercambio</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transacción</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Haz clic aquí para copiar el ID del intercambio</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Haz clic aquí para copiar el ID de transacción</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 BYTES</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Importe de destino%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> aprox.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Haz clic para añadir la definición de token que falta</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsExtras</name>
    <message>
        <source>Contract address</source>
        <translation>Dirección del contrato</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Comisión de la transacción (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>¡Contiene datos desconocidos!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Transacción confirmada</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Transacción rechazada</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transacción pendiente</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Estás intentando copiar la dirección del monedero bounty de Tessaro. ¡NO debes enviar fondos a esta dirección!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>ESTE ES EL MONEDERO BOUNTY DE TESSARO. NO ENVÍES FONDOS A ESTA DIRECCIÓN: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>¡COPIADO!</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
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
        <translation>Tú</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Dirección del contrato</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsStatus</name>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmaciones: </translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Acelerar transacción de %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>ACELERAR</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Acelera la transacción pagando comisiones más altas</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Haz clic aquí para copiar el ID de transacción</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID de transacción del destinatario</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID de transacción del remitente</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Esta moneda tiene una comisión fija de %1 %2 por transacción.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Precio del gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Propina de la transacción</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Comisión de la transacción</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Activa el modo avanzado para usar esta función.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Cambiar a comisiones manuales</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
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
        <translation>La transacción se ha rechazado</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>La transacción está pendiente</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Acelera la transacción pagando comisiones más altas</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Acelerar transacción de %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Lista de transacciones</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Haz clic para mostrar las transacciones</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>No se pueden mostrar transacciones para este tipo de monedero, pero los envíos, las recepciones y los saldos siguen disponibles. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Lista de transacciones proporcionada por %1</translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>INTERCAMBIO EN CURSO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>INTERCAMBIO DE %1 EN CURSO</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 INTERCAMBIADO POR %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>INTERCAMBIO REEMBOLSADO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>INTERCAMBIO DE %1 REEMBOLSADO</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>HAZ CLIC AQUÍ - EL INTERCAMBIO REQUIERE VERIFICACIÓN</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN RECIBIDO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RECIBIDO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREAR CUENTA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRO</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ANULACIÓN DE REGISTRO</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ANULAR REGISTRO DE DIRECCIÓN</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGACIÓN</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGAR EN POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>ACCIÓN DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APROBAR</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APROBADO PARA TRANSFERENCIA</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERENCIA SALIENTE</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT RECIBIDO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>INTERCAMBIO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>El exchange retiene esta transacción. Te pide que envíes datos personales para verificar tu identidad.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID de transacción&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC obligatorio</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Envía un correo electrónico con la siguiente información:</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Para&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>y el personal del exchange se pondrá en contacto contigo.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Falta la definición del token personalizado</translation>
    </message>
</context>
<context>
    <name>TransactionsListRowExpanded</name>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalles</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>BIENVENIDO</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Tessaro.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Tessaro crypto wallet. Tessaro has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Gracias por comprar Tessaro.&lt;br&gt;&lt;br&gt; Este tutorial te presentará los requisitos básicos de seguridad de tu monedero de criptomonedas Tessaro. Tessaro tiene muchas funciones de seguridad y una de las más fundamentales es la contraseña y el PIN &lt;b&gt;globales&lt;/b&gt;. Esta contraseña y este PIN sirven para bloquear/cifrar todo el dispositivo.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SEGURIDAD</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Asegúrate de elegir una combinación de contraseña y PIN larga y segura. Ambos garantizan que todos tus monederos de criptomonedas estén protegidos.&lt;br&gt;&lt;br&gt; Para mayor seguridad, tendrás la opción de indicar una contraseña y un PIN adicionales propios de cada monedero. Solo tendrás acceso a tus monederos de criptomonedas cuando introduzcas correctamente la contraseña y el PIN del dispositivo y, opcionalmente, la contraseña y el PIN del monedero.&lt;br&gt;&lt;br&gt;&lt;b&gt;¡ASEGÚRATE DE ELEGIR UNA BUENA CONTRASEÑA Y UN BUEN PIN PARA EL DISPOSITIVO Y EL MONEDERO, Y RECUÉRDALOS!&lt;br&gt;&lt;br&gt; ¡SIN ELLOS NO ES POSIBLE NINGUNA RECUPERACIÓN! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Para consejos sobre contraseñas y PIN, &lt;a href=&quot;%1&quot;&gt;HAZ CLIC AQUÍ&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Establecer contraseña y PIN globales</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Has desconectado el dispositivo que se estaba configurando.</translation>
    </message>
</context>
<context>
    <name>UnlockedFrame</name>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Haz clic aquí para ver todas las transacciones</translation>
    </message>
    <message>
        <source>Hide transaction list</source>
        <translation>Ocultar la lista de transacciones</translation>
    </message>
    <message>
        <source>Show transaction list</source>
        <translation>Mostrar la lista de transacciones</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>¿Copia de seguridad hecha?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Antes de continuar, confirma que tu copia de seguridad es reciente.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Tu firmware está actualizado.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Consulta tu dispositivo para ver más instrucciones.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Estado de la actualización: %1</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Tu software está actualizado.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Estado de la actualización: %1</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware actualizado</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Tu dispositivo ya está actualizado.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Estás intentando abrir un enlace de WalletConnect desde una página web, pero tienes trabajo sin terminar abierto. ¿Quieres cerrar las ventanas activas e iniciar WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.</source>
        <translation>Otro sitio pide conectarse. Solo se conecta un sitio a la vez: rechácelo o deje que su enlace espere hasta que termine la sesión con el sitio conectado.</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Let it wait</source>
        <translation>Dejar en espera</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the firmware update, so the update did not finish. Connect and unlock your Tessaro, then start the update again.</source>
        <translation>Tu Tessaro se ha desconectado durante la actualización del firmware, así que la actualización no ha terminado. Conecta y desbloquea tu Tessaro y vuelve a iniciar la actualización.</translation>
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
        <translation>Haz clic aquí para editar el nombre del monedero</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Haz clic aquí para copiar el nombre de la cuenta</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Haz clic aquí para copiar la dirección</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ENVIAR</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>No tienes fondos suficientes en este monedero para realizar esta acción</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>OPERAR</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECIBIR</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Menú del monedero</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Copiar el nombre de la cuenta</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar la dirección</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>El servidor remoto no admite los monederos propuestos</translation>
    </message>
    <message>
        <source>Connection request asks for a method this wallet does not support</source>
        <translation>La solicitud de conexión pide un método que este monedero no admite</translation>
    </message>
    <message>
        <source>Connection request asks for an event this wallet does not support</source>
        <translation>La solicitud de conexión pide un evento que este monedero no admite</translation>
    </message>
    <message>
        <source>Connection request is malformed</source>
        <translation>La solicitud de conexión está mal formada</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>La moneda requerida %1 no está activada</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>No hay monederos para la moneda requerida %1</translation>
    </message>
    <message>
        <source>The site did not receive the answer: the relay could not be reached in time.</source>
        <translation>El sitio no ha recibido la respuesta: no se ha podido contactar con el relay a tiempo.</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>La solicitud de conexión contiene una moneda desconocida</translation>
    </message>
    <message>
        <source>Connection request names no currency this wallet holds</source>
        <translation>La solicitud de conexión no menciona ninguna moneda que tenga este monedero</translation>
    </message>
    <message>
        <source>The connection request has expired. Open a new link from the site.</source>
        <translation>La solicitud de conexión ha caducado. Abre un nuevo enlace desde el sitio.</translation>
    </message>
    <message>
        <source>The site was not told that the session ended: the relay could not be reached. End the session on the site too.</source>
        <translation>No se ha informado al sitio de que la sesión terminó: no se ha podido contactar con el relay. Termine la sesión también en el sitio.</translation>
    </message>
    <message>
        <source>While the wallet was locked it asked for %1, which was refused: the site was told that the wallet is locked.</source>
        <translation>Mientras el monedero estaba bloqueado, el sitio pidió %1, y se rechazó: se ha informado al sitio de que el monedero está bloqueado.</translation>
    </message>
    <message>
        <source>Its request expired before it was answered. The site was told so.</source>
        <translation>Su solicitud caducó antes de ser respondida. Se informó al sitio.</translation>
    </message>
    <message>
        <source>The session with the site has expired. Open a new link from the site to connect again.</source>
        <translation>La sesión con el sitio ha caducado. Abra un nuevo enlace del sitio para volver a conectarse.</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>The site sent a message larger than any request, and the connection was closed.</source>
        <translation>El sitio ha enviado un mensaje mayor que cualquier solicitud y se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Chain ID: %1</source>
        <translation>Chain ID: %1</translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation>Contrato: %1</translation>
    </message>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Error al decodificar los datos de la transacción</translation>
    </message>
    <message>
        <source>It asked to sign typed data holding a list (%1), which this wallet cannot sign. The site was told so.</source>
        <translation>El sitio pidió firmar datos tipados que contienen una lista (%1), que este monedero no puede firmar. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It asked to send a token call that also sends %1 of its own, which this wallet cannot sign. The site was told so.</source>
        <translation>El sitio pidió enviar una llamada de token que además envía %1 propio, que este monedero no puede firmar. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De: %1</translation>
    </message>
    <message>
        <source>To: a new contract</source>
        <translation>A: un contrato nuevo</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Importe: %1</translation>
    </message>
    <message numerus="yes">
        <source>Call data: %n bytes</source>
        <translation>
            <numerusform>Datos de la llamada: %n byte</numerusform>
            <numerusform>Datos de la llamada: %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Transaction: %1</source>
        <translation>Transacción: %1</translation>
    </message>
    <message>
        <source>It asked to sign typed data nested deeper than %1 levels, which this wallet cannot sign. The site was told so.</source>
        <translation>El sitio pidió firmar datos tipados anidados en más de %1 niveles, que este monedero no puede firmar. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It asked to create a contract (a transaction with no recipient), which this wallet does not do. The site was told so.</source>
        <translation>Pidió crear un contrato (una transacción sin destinatario), algo que este monedero no hace. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It asked to sign a message that is not text, which this wallet cannot read. The site was told so.</source>
        <translation>Pidió firmar un mensaje que no es texto, que este monedero no puede leer. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It sent a transaction whose &quot;%1&quot; this wallet cannot read, so nothing was signed. The site was told so.</source>
        <translation>Envió una transacción cuyo «%1» este monedero no puede leer, así que no se firmó nada. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It sent a transaction of type %1, which this wallet does not sign. The site was told so.</source>
        <translation>Envió una transacción de tipo %1, que este monedero no firma. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction whose instruction %1 has %2 in its data, which is not a byte. The site was told so.</source>
        <translation>El sitio pidió firmar una transacción de Solana cuya instrucción %1 tiene %2 en sus datos, que no es un byte. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature that has %1 in it, which is not a byte. The site was told so.</source>
        <translation>El sitio pidió firmar una transacción de Solana con una firma que contiene %1, que no es un byte. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It asked to sign a Tron transaction whose txID (%1) is not the hash of its raw data, which this wallet does not sign. The site was told so.</source>
        <translation>El sitio pidió firmar una transacción de Tron cuyo txID (%1) no es el hash de sus datos sin procesar, algo que este monedero no firma. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>no es un texto</translation>
    </message>
    <message>
        <source>It sent a transaction with an access list, which this wallet cannot sign, so nothing was signed. The site was told so.</source>
        <translation>Envió una transacción con una lista de acceso, que este monedero no puede firmar, así que no se firmó nada. Se ha informado al sitio.</translation>
    </message>
    <message>
        <source>It asked to sign a Solana transaction with a signature of %1 bytes, where a signature is %2. The site was told so.</source>
        <translation>El sitio pidió firmar una transacción de Solana con una firma de %1 bytes, cuando una firma tiene %2. Se ha informado al sitio.</translation>
    </message>
</context>
<context>
    <name>WalletConnectCamera</name>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Tessaro Application when connecting a webcam.</source>
        <translation>Conecta una webcam al ordenador o copia/pega abajo la URL de WalletConnect. Ten en cuenta que puede que tengas que reiniciar la aplicación Tessaro al conectar una webcam.</translation>
    </message>
</context>
<context>
    <name>WalletConnectRequests</name>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>¡Debes seleccionar al menos un monedero para cada moneda requerida!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>¡Debes seleccionar al menos un monedero para %1!</translation>
    </message>
    <message>
        <source>You must select at least one wallet!</source>
        <translation>¡Debes seleccionar al menos un monedero!</translation>
    </message>
    <message>
        <source>Error generating transaction! Please try again!</source>
        <translation>¡Error al generar la transacción! ¡Inténtalo de nuevo!</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Solicitud de aprobación de WalletConnect recibida.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Solicitud de transacción de WalletConnect recibida.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Continúa en la aplicación.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>¡Inicio de sesión no estándar!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>Es un mensaje estándar, pero para otro dominio. Continúa solo si sabes lo que haces: ¡podría ser una estafa!</translation>
    </message>
    <message>
        <source>Nothing was sent to the site.</source>
        <translation>No se ha enviado nada al sitio.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Aprobando</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Tessaro!</source>
        <translation>¡Aprueba el acceso a tus monederos en Tessaro!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Verificado: el dominio coincide</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>No verificado</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>ADVERTENCIA: ¡el dominio no coincide!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>ADVERTENCIA: ¡malicioso conocido!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Solicitud de firma de WalletConnect recibida.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>¡Transacción generada correctamente!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Action was cancelled.</source>
        <translation>La acción se ha cancelado.</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Datos firmados correctamente.</translation>
    </message>
    <message>
        <source>WalletConnect request refused.</source>
        <translation>Solicitud de WalletConnect rechazada.</translation>
    </message>
    <message>
        <source>The site&apos;s signed transaction was broadcast:</source>
        <translation>La transacción firmada del sitio se ha emitido:</translation>
    </message>
    <message>
        <source>The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro.</source>
        <translation>La transacción se ha firmado y entregado al sitio, que la emite él mismo. Tessaro no ha emitido nada.</translation>
    </message>
    <message>
        <source>Its session ended before its request was answered. Nothing was signed.</source>
        <translation>Su sesión terminó antes de que se respondiera su solicitud. No se firmó nada.</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected while it signed the site&apos;s message. Nothing was signed.</source>
        <translation>Tu Tessaro se ha desconectado mientras firmaba el mensaje del sitio. No se ha firmado nada.</translation>
    </message>
</context>
<context>
    <name>WalletConnectSiteInfo</name>
    <message>
        <source>Site:</source>
        <translation>Sitio:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Hidden or reordering characters of the site shown as [U+...]</source>
        <translation>Caracteres ocultos o de reordenación del sitio mostrados como [U+...]</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
</context>
<context>
    <name>WalletConnectStages</name>
    <message>
        <source>ERROR: This URL is expired or invalid! </source>
        <translation>ERROR: ¡esta URL ha caducado o no es válida! </translation>
    </message>
    <message>
        <source>Refresh your client app, to get new URL (QR code)!</source>
        <translation>¡Actualiza la aplicación cliente para obtener una nueva URL (código QR)!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>No se puede conectar a WalletConnect: ¡URL incorrecta o caducada!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>La comprobación del sitio ha devuelto %1&lt;br&gt;¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WalletConnectWalletRow</name>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>¡Con el protocolo WalletConnect v1 solo puedes seleccionar una moneda!</translation>
    </message>
</context>
<context>
    <name>WalletRevealMenu</name>
    <message>
        <source>Reveal private key</source>
        <translation>Revelar clave privada</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Revelar la clave privada de este monedero lo marcará como no seguro para siempre. Para la máxima seguridad, te recomendamos crear un nuevo monedero seguro.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Contraseña del monedero:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Para revelar la clave privada de este monedero tendrás que introducir su contraseña.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>REVELAR MONEDERO</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to reveal the private key of the wallet.</source>
        <translation>Introduce el PIN del monedero en tu Tessaro para revelar la clave privada del monedero.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Acción requerida en el dispositivo</translation>
    </message>
</context>
<context>
    <name>WalletSubMenuLines</name>
    <message>
        <source>Manage NFTs</source>
        <translation>Gestionar NFT</translation>
    </message>
    <message>
        <source>Enable %1 wallet to enable this button</source>
        <translation>Activa el monedero de %1 para habilitar este botón</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (sin fondos Shelley disponibles)</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (ocupado)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Detalles del pool</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>No hay stake pools disponibles. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Anular registro</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Primero debes retirar las recompensas.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Retirar recompensas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>El tipo de monedero principal %1 de este monedero no tiene fondos suficientes para enviar este token. Envía algo de %1 al monedero:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Para más información, consulta %1</translation>
    </message>
    <message>
        <source>this article</source>
        <translation>este artículo</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Gobernanza</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Abstenerse de votar</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Abstenerse de votar</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Primero debes registrar la dirección de staking.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Voto de desconfianza</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Voto de desconfianza</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Delegar en un DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Delegar en un DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Detalles del DRep</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Abrir monedero principal</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Activa %1 para habilitar este botón</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Copiar a otra red</translation>
    </message>
    <message>
        <source>Copy to type</source>
        <translation>Copiar a otro tipo</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Transferir fuera</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>¡Primero debes activar WalletConnect en Ajustes/Preferencias!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Activa WalletConnect para usar esta función.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Contraseña del monedero</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Cambio de la contraseña del monedero de %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Lista de transacciones</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Mostrar monedero</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Ocultar monedero</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>¿Seguro que quieres ocultar este monedero?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Proteger ahora</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renombrar monedero</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Firmar mensaje</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>¡Tu firmware es demasiado antiguo y debe actualizarse de inmediato!</translation>
    </message>
    <message>
        <source>The message is not valid hex data: it must be pairs of hex digits, optionally after &quot;0x&quot; and with blanks between the pairs.</source>
        <translation>El mensaje no son datos hexadecimales válidos: deben ser pares de dígitos hexadecimales, opcionalmente precedidos de &quot;0x&quot; y con espacios entre los pares.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Contraseña del monedero:</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Para firmar un mensaje con este monedero tendrás que introducir su contraseña.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to sign the data.</source>
        <translation>Introduce el PIN del monedero en tu Tessaro para firmar los datos.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Revelar clave privada</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verificar monedero</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Contraseña del monedero: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Introduce la contraseña para verificar que la contraseña y el PIN del monedero son correctos.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Dirección del monedero: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Nombre del monedero: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.</source>
        <translation>Introduce el PIN del monedero en tu Tessaro para verificar la contraseña y el PIN del monedero.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>El PIN y la contraseña del monedero son correctos.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Detectar tokens</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definiciones de tokens personalizados</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>No se han encontrado nuevas definiciones de tokens personalizados para este monedero.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Borrar monedero</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> ¡ESTA OPERACIÓN NO SE PUEDE DESHACER SALVO QUE TENGAS UNA COPIA DE SEGURIDAD!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>¿SEGURO QUE QUIERES ELIMINAR ESTE MONEDERO?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Para borrar este monedero tendrás que introducir su contraseña</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>BORRAR MONEDERO</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Tessaro to erase the wallet.</source>
        <translation>Introduce el PIN del monedero en tu Tessaro para borrar el monedero.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>ELIMINAR ESTE MONEDERO TAMBIÉN SIGNIFICA QUE PERDERÁS EL ACCESO A CUALQUIER TOKEN DE %1 VINCULADO AL SIGUIENTE MONEDERO:</translation>
    </message>
    <message>
        <source>Your Tessaro was disconnected during the verification, so the wallet password and PIN were not checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected and unlocked.</source>
        <translation>Tu Tessaro se ha desconectado durante la verificación, así que no se han comprobado la contraseña y el PIN del monedero. No se ha cambiado nada en el dispositivo; vuelve a verificar el monedero cuando tu Tessaro esté conectado y desbloqueado.</translation>
    </message>
    <message>
        <source>Your Tessaro did not hide the wallet: it is shown as before.</source>
        <translation>Tu Tessaro no ha ocultado el monedero: se sigue mostrando.</translation>
    </message>
    <message>
        <source>Your Tessaro did not show the wallet again: it stays hidden.</source>
        <translation>Tu Tessaro no ha vuelto a mostrar el monedero: sigue oculto.</translation>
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
        <translation>Importe de las recompensas de staking: </translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Stake redelegado al pool con ID %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Stake delegado al pool con ID %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>¡Para poder gastar las recompensas debes realizar una acción Staking-&gt;Gobernanza!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegado al DRep con ID %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>Hay %1 ADA en entradas de tipo Byron; ese importe no cuenta para las recompensas de delegación. Puedes corregirlo enviando todos los fondos a una dirección de tipo Shelley.</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Este monedero</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>¡es seguro!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>¡NO es seguro!</translation>
    </message>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Obteniendo datos del intercambio, espera...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>No hay pares disponibles para %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!</source>
        <translation>Estás intentando copiar la dirección del monedero bounty de Tessaro. ¡NO debes enviar fondos a esta dirección!</translation>
    </message>
    <message>
        <source>THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>ESTE ES EL MONEDERO BOUNTY DE TESSARO. NO ENVÍES FONDOS A ESTA DIRECCIÓN: </translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>¡COPIADO!</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Actualizado %1</translation>
    </message>
    <message>
        <source>The balance could not be refreshed since %1: it may no longer be current.</source>
        <translation>No se ha podido actualizar el saldo desde %1: puede que ya no esté al día.</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ENVIAR</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>No tienes fondos suficientes en este monedero para realizar esta acción</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>No hay ningún intercambio con fiat disponible para esta moneda y no tienes suficiente para intercambiarla.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>OPERAR</translation>
    </message>
    <message>
        <source>Copy account name</source>
        <translation>Copiar el nombre de la cuenta</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar la dirección</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECIBIR</translation>
    </message>
    <message>
        <source>Wallet menu</source>
        <translation>Menú del monedero</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>MODO DE SOLO LECTURA</translation>
    </message>
</context>
</TS>
