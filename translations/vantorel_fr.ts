<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppCommandLine</name>
    <message>
        <source>start in the tray, without the main window (the login item)</source>
        <translation>démarrer dans la zone de notification, sans la fenêtre principale (l’élément de démarrage)</translation>
    </message>
    <message>
        <source>show invented records in place of the vault</source>
        <translation>afficher des entrées inventées à la place du coffre</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Usage: vantorel [OPTION]...</source>
        <translation>Utilisation : vantorel [OPTION]...</translation>
    </message>
    <message>
        <source>Keeps software licence keys in a locked vault in the keyring.</source>
        <translation>Conserve les clés de licence de logiciels dans un coffre verrouillé du trousseau de clés.</translation>
    </message>
    <message>
        <source>A second start shows the running instance&apos;s window.</source>
        <translation>Un second lancement affiche la fenêtre de l’instance déjà ouverte.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, are accepted too.</source>
        <translation>Les options propres à Qt, comme -platform NOM, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>The vault&apos;s command line is vantorel-cli. See vantorel(1).</source>
        <translation>La ligne de commande du coffre est vantorel-cli. Voir vantorel(1).</translation>
    </message>
</context>
<context>
    <name>AppLockView</name>
    <message>
        <source>Vantorel Is Locked</source>
        <translation>Vantorel est verrouillé</translation>
    </message>
    <message>
        <source>Use your login password to access your saved keys.</source>
        <translation>Saisissez votre mot de passe de session pour accéder à vos clés enregistrées.</translation>
    </message>
    <message>
        <source>Authenticating…</source>
        <extracomment>Button: unlocks the vault (a verb); its label while the password is checked.</extracomment>
        <translation>Authentification…</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1: Is a symbolic link to a folder, not a regular file</source>
        <translation>%1 : est un lien symbolique vers un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a device, not a regular file</source>
        <translation>%1 : est un lien symbolique vers un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a device, not a regular file</source>
        <translation>%1 : est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a named pipe, not a regular file</source>
        <translation>%1 : est un lien symbolique vers un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a named pipe, not a regular file</source>
        <translation>%1 : est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a socket, not a regular file</source>
        <translation>%1 : est un lien symbolique vers un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a socket, not a regular file</source>
        <translation>%1 : est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a special file, not a regular file</source>
        <translation>%1 : est un lien symbolique vers un fichier spécial, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a special file, not a regular file</source>
        <translation>%1 : est un fichier spécial, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link of another user in a shared folder</source>
        <translation>%1 : est un lien symbolique d’un autre utilisateur dans un dossier partagé</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a file that does not exist</source>
        <translation>%1 : est un lien symbolique vers un fichier qui n’existe pas</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Vantorel</source>
        <extracomment>The application&apos;s name; keep it unless your script writes it differently.</extracomment>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>%1: unknown option &quot;%2&quot;.</source>
        <translation>%1&#xa0;: option inconnue «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1: --version takes no command.</source>
        <translation>%1&#xa0;: --version ne prend aucune commande.</translation>
    </message>
    <message>
        <source>%1: say what to do.</source>
        <translation>%1&#xa0;: indiquez ce qu’il faut faire.</translation>
    </message>
    <message>
        <source>%1: unknown command &quot;%2&quot;.</source>
        <translation>%1&#xa0;: commande inconnue «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value.</source>
        <translation>«&#xa0;%1&#xa0;» demande une valeur.</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» inattendu.</translation>
    </message>
    <message>
        <source>give one name or ID.</source>
        <translation>indiquez un seul nom ou identifiant.</translation>
    </message>
    <message>
        <source>give one file.</source>
        <translation>indiquez un seul fichier.</translation>
    </message>
    <message>
        <source>give one text to search for.</source>
        <translation>indiquez un seul texte à rechercher.</translation>
    </message>
    <message>
        <source>give one command.</source>
        <translation>indiquez une seule commande.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>A command&apos;s arguments and options: %1 help COMMAND, or %1 COMMAND --help.</source>
        <translation>Arguments et options d’une commande : %1 help COMMANDE, ou %1 COMMANDE --help.</translation>
    </message>
    <message>
        <source>The program&apos;s version: %1 --version.</source>
        <translation>La version du programme : %1 --version.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Cette aide.</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>vantorel-cli: no license is named &quot;%1&quot;.</source>
        <translation>vantorel-cli&#xa0;: aucune licence ne s’appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>vantorel-cli: %Ln licenses are named &quot;%1&quot;; give one&apos;s ID:</source>
        <translation>
            <numerusform>vantorel-cli&#xa0;: %Ln licence s’appelle «&#xa0;%1&#xa0;»&#xa0;; indiquez l’identifiant de l’une d’elles&#xa0;:</numerusform>
            <numerusform>vantorel-cli&#xa0;: %Ln licences s’appellent «&#xa0;%1&#xa0;»&#xa0;; indiquez l’identifiant de l’une d’elles&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The labels of one record&apos;s fields on the command line.</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société&#xa0;:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>License key:</source>
        <translation>Clé de licence&#xa0;:</translation>
    </message>
    <message>
        <source>Purchased:</source>
        <translation>Achat&#xa0;:</translation>
    </message>
    <message>
        <source>Renews:</source>
        <translation>Renouvellement&#xa0;:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>Favorite:</source>
        <translation>Favori&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <extracomment>In place of a license key that is not shown.</extracomment>
        <translation>(masquée)</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The record is a favorite.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>vantorel-cli: copying needs a graphical session; there is no display.</source>
        <translation>vantorel-cli&#xa0;: la copie demande une session graphique&#xa0;; il n’y a pas d’affichage.</translation>
    </message>
    <message>
        <source>vantorel-cli: &quot;%1&quot; has no license key.</source>
        <translation>vantorel-cli&#xa0;: «&#xa0;%1&#xa0;» n’a pas de clé de licence.</translation>
    </message>
    <message>
        <source>vantorel-cli: the clipboard could not be reached.</source>
        <translation>vantorel-cli&#xa0;: le presse-papiers est inaccessible.</translation>
    </message>
    <message numerus="yes">
        <source>Copied. The clipboard is cleared in %Ln seconds.</source>
        <translation>
            <numerusform>Copié. Le presse-papiers sera vidé dans %Ln seconde.</numerusform>
            <numerusform>Copié. Le presse-papiers sera vidé dans %Ln secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>L’authentification a échoué.</translation>
    </message>
    <message>
        <source>License key (empty for none): </source>
        <translation>Clé de licence (vide pour aucune)&#xa0;: </translation>
    </message>
    <message>
        <source>vantorel-cli add: give the license a --name.</source>
        <translation>vantorel-cli add&#xa0;: donnez un --name à la licence.</translation>
    </message>
    <message>
        <source>vantorel-cli: columns kept as details, not recognised: %1</source>
        <translation>vantorel-cli&#xa0;: colonnes non reconnues, gardées comme détails&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln licenses to standard output, keys in plain text.</source>
        <translation>
            <numerusform>%Ln licence exportée vers la sortie standard, clés en clair.</numerusform>
            <numerusform>%Ln licences exportées vers la sortie standard, clés en clair.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln licenses to %1. The file holds the keys in plain text.</source>
        <translation>
            <numerusform>%Ln licence exportée vers %1. Le fichier contient les clés en clair.</numerusform>
            <numerusform>%Ln licences exportées vers %1. Le fichier contient les clés en clair.</numerusform>
        </translation>
    </message>
    <message>
        <source>Passphrase for the backup: </source>
        <translation>Phrase secrète de la sauvegarde&#xa0;: </translation>
    </message>
    <message>
        <source>vantorel-cli: no passphrase was given; nothing was written.</source>
        <translation>vantorel-cli&#xa0;: aucune phrase secrète saisie&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The passphrase again: </source>
        <translation>La phrase secrète à nouveau&#xa0;: </translation>
    </message>
    <message>
        <source>vantorel-cli: the two passphrases differ; nothing was written.</source>
        <translation>vantorel-cli&#xa0;: les deux phrases secrètes diffèrent&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>vantorel-cli: the passphrase was not repeated; nothing was written.</source>
        <translation>vantorel-cli&#xa0;: la phrase secrète n’a pas été répétée&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %Ln licenses to %1.</source>
        <translation>
            <numerusform>%Ln licence sauvegardée dans %1.</numerusform>
            <numerusform>%Ln licences sauvegardées dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Passphrase of the backup: </source>
        <translation>Phrase secrète de la sauvegarde&#xa0;: </translation>
    </message>
    <message>
        <source>vantorel-cli: no passphrase was given; nothing was changed.</source>
        <translation>vantorel-cli&#xa0;: aucune phrase secrète saisie&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>The backup of %1 holds %Ln licenses.</source>
        <translation>
            <numerusform>La sauvegarde du %1 contient %Ln licence.</numerusform>
            <numerusform>La sauvegarde du %1 contient %Ln licences.</numerusform>
        </translation>
    </message>
    <message>
        <source>The vault now holds the backup&apos;s licenses.</source>
        <translation>Le coffre contient maintenant les licences de la sauvegarde.</translation>
    </message>
    <message numerus="yes">
        <source>Merged: the vault holds %Ln licenses.</source>
        <translation>
            <numerusform>Fusionné&#xa0;: le coffre contient %Ln licence.</numerusform>
            <numerusform>Fusionné&#xa0;: le coffre contient %Ln licences.</numerusform>
        </translation>
    </message>
    <message>
        <source>vantorel-cli: the output could not be written: %1</source>
        <translation>vantorel-cli&#xa0;: la sortie n’a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reveal a license key</source>
        <translation>Afficher une clé de licence</translation>
    </message>
    <message>
        <source>Copy a license key</source>
        <translation>Copier une clé de licence</translation>
    </message>
    <message>
        <source>A CSV column, by its header, read as FIELD: %1.</source>
        <translation>Une colonne CSV, désignée par son en-tête, lue comme CHAMP : %1.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln bytes)</source>
        <translation>
            <numerusform>%1 (%Ln octet)</numerusform>
            <numerusform>%1 (%Ln octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>vantorel-cli import: --map takes COLUMN=FIELD, FIELD one of %1; not &quot;%2&quot;.</source>
        <translation>vantorel-cli import : --map attend COLONNE=CHAMP, CHAMP étant l’un de %1 ; pas « %2 ».</translation>
    </message>
    <message>
        <source>vantorel-cli import: the file has no column &quot;%1&quot;; its columns are: %2.</source>
        <translation>vantorel-cli import : le fichier n’a pas de colonne « %1 » ; ses colonnes sont : %2.</translation>
    </message>
    <message>
        <source>vantorel-cli export: the format is csv, json or keepass-xml, not &quot;%1&quot;.</source>
        <translation>vantorel-cli export : le format est csv, json ou keepass-xml, pas « %1 ».</translation>
    </message>
    <message>
        <source>The record&apos;s name (letter case aside) or its ID.</source>
        <translation>Le nom de l’entrée (sans tenir compte de la casse) ou son identifiant.</translation>
    </message>
    <message>
        <source>Every record, in the order the application&apos;s settings choose.</source>
        <translation>Toutes les entrées, dans l’ordre choisi par les paramètres de l’application.</translation>
    </message>
    <message>
        <source>An array of records as JSON, for scripts.</source>
        <translation>Un tableau d’entrées en JSON, pour les scripts.</translation>
    </message>
    <message>
        <source>The records whose name, company, e-mail address, website, notes or tags contain the text.</source>
        <translation>Les entrées dont le nom, l’entreprise, l’adresse e-mail, le site web, les notes ou les étiquettes contiennent le texte.</translation>
    </message>
    <message>
        <source>What to look for, letter case aside.</source>
        <translation>Ce qu’il faut chercher, sans tenir compte de la casse.</translation>
    </message>
    <message>
        <source>One record with all its fields but the key.</source>
        <translation>Une entrée avec tous ses champs sauf la clé.</translation>
    </message>
    <message>
        <source>Also the license key, after the owner&apos;s password.</source>
        <translation>Aussi la clé de licence, après le mot de passe du propriétaire.</translation>
    </message>
    <message>
        <source>The record as JSON, for scripts.</source>
        <translation>L’entrée en JSON, pour les scripts.</translation>
    </message>
    <message>
        <source>The record&apos;s license key onto the clipboard, after the owner&apos;s password, for a while.</source>
        <translation>La clé de licence de l’entrée dans le presse-papiers pour un moment, après le mot de passe du propriétaire.</translation>
    </message>
    <message>
        <source>A new record; prints its ID.</source>
        <translation>Une nouvelle entrée ; affiche son identifiant.</translation>
    </message>
    <message>
        <source>The application&apos;s name.</source>
        <translation>Le nom de l’application.</translation>
    </message>
    <message>
        <source>Who sold it.</source>
        <translation>Qui l’a vendue.</translation>
    </message>
    <message>
        <source>The account&apos;s e-mail address.</source>
        <translation>L’adresse e-mail du compte.</translation>
    </message>
    <message>
        <source>The license key; - reads it from standard input. Left out on a terminal, it is asked for.</source>
        <translation>La clé de licence ; - la lit sur l’entrée standard. Omise dans un terminal, elle est demandée.</translation>
    </message>
    <message>
        <source>The vendor&apos;s website.</source>
        <translation>Le site web de l’éditeur.</translation>
    </message>
    <message>
        <source>Notes, line breaks kept.</source>
        <translation>Des notes, sauts de ligne conservés.</translation>
    </message>
    <message>
        <source>A tag, or several separated by commas.</source>
        <translation>Une étiquette, ou plusieurs séparées par des virgules.</translation>
    </message>
    <message>
        <source>Marks the record as a favorite.</source>
        <translation>Marque l’entrée comme favorite.</translation>
    </message>
    <message>
        <source>Records from a CSV file or a JSON export, added with one write; duplicates are skipped.</source>
        <translation>Des entrées d’un fichier CSV ou d’un export JSON, ajoutées en une seule écriture ; les doublons sont ignorés.</translation>
    </message>
    <message>
        <source>The CSV or JSON file to read; - reads standard input.</source>
        <translation>Le fichier CSV ou JSON à lire ; - lit l’entrée standard.</translation>
    </message>
    <message>
        <source>Every record with its key in plain text, after the owner&apos;s password; readable by the owner only.</source>
        <translation>Toutes les entrées avec leur clé en clair, après le mot de passe du propriétaire ; lisible par le propriétaire seul.</translation>
    </message>
    <message>
        <source>The file to write, replaced whole; - writes standard output.</source>
        <translation>Le fichier à écrire, remplacé en entier ; - écrit sur la sortie standard.</translation>
    </message>
    <message>
        <source>The file&apos;s format; by default its extension says (.json, .xml, else CSV).</source>
        <translation>Le format du fichier ; par défaut, son extension le donne (.json, .xml, sinon CSV).</translation>
    </message>
    <message>
        <source>Every record and icon, encrypted with a passphrase typed twice, after the owner&apos;s password.</source>
        <translation>Toutes les entrées et icônes, chiffrées avec une phrase secrète saisie deux fois, après le mot de passe du propriétaire.</translation>
    </message>
    <message>
        <source>The backup file to write.</source>
        <translation>Le fichier de sauvegarde à écrire.</translation>
    </message>
    <message>
        <source>A backup, after its passphrase, merged by record identity (the later change wins).</source>
        <translation>Une sauvegarde, après sa phrase secrète, fusionnée selon l’identité des entrées (la modification la plus récente l’emporte).</translation>
    </message>
    <message>
        <source>The backup file to read; - reads standard input.</source>
        <translation>Le fichier de sauvegarde à lire ; - lit l’entrée standard.</translation>
    </message>
    <message>
        <source>The backup&apos;s records in place of every record.</source>
        <translation>Les entrées de la sauvegarde à la place de toutes les entrées.</translation>
    </message>
    <message>
        <source>What the commands do, or one command&apos;s arguments and options.</source>
        <translation>Ce que font les commandes, ou les arguments et options d’une commande.</translation>
    </message>
    <message>
        <source>The command to explain.</source>
        <translation>La commande à expliquer.</translation>
    </message>
</context>
<context>
    <name>ClipboardHolder</name>
    <message>
        <source>the clipboard holder %1 cannot be started: it is missing.</source>
        <translation>le gardien du presse-papiers %1 ne peut pas être lancé : il est absent.</translation>
    </message>
    <message>
        <source>the clipboard holder %1 cannot be started: %2.</source>
        <translation>le gardien du presse-papiers %1 ne peut pas être lancé : %2.</translation>
    </message>
    <message>
        <source>the clipboard holder %1 cannot be started: it is not a regular file.</source>
        <translation>le gardien du presse-papiers %1 ne peut pas être lancé : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the clipboard holder %1 cannot be started: it is not executable.</source>
        <translation>le gardien du presse-papiers %1 ne peut pas être lancé : il n’est pas exécutable.</translation>
    </message>
</context>
<context>
    <name>ColumnMappingDialog</name>
    <message>
        <source>Choose the Columns</source>
        <translation>Choisir les colonnes</translation>
    </message>
    <message>
        <source>Some columns of this file are not known. Choose what each one holds; the first rows show what is in them.</source>
        <translation>Certaines colonnes de ce fichier sont inconnues. Choisissez ce que contient chacune ; les premières lignes montrent leur contenu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: imports the file with the columns chosen.</extracomment>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Vantorel</source>
        <extracomment>The application&apos;s name; keep it unless your script writes it differently.</extracomment>
        <translation>Vantorel</translation>
    </message>
    <message numerus="yes">
        <source>%Ln saved</source>
        <extracomment>How many licenses the vault holds, under the app&apos;s name.</extracomment>
        <translation>
            <numerusform>%Ln enregistrée</numerusform>
            <numerusform>%Ln enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Add license</source>
        <translation>Ajouter une licence</translation>
    </message>
    <message>
        <source>Search apps, emails, tags</source>
        <translation>Apps, courriels, étiquettes</translation>
    </message>
    <message>
        <source>Search licenses</source>
        <translation>Rechercher des licences</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Renews soon</source>
        <translation>Renouvellement proche</translation>
    </message>
    <message>
        <source>No license selected</source>
        <translation>Aucune licence sélectionnée</translation>
    </message>
    <message>
        <source>Add License</source>
        <translation>Ajouter une licence</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <source>The file could not be read as CSV: %1 (line %2).</source>
        <translation>Le fichier n’a pas pu être lu comme CSV&#xa0;: %1 (ligne %2).</translation>
    </message>
    <message>
        <source>The file is empty: it has no header line.</source>
        <translation>Le fichier est vide&#xa0;: il n’a pas de ligne d’en-tête.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Le fichier n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>un champ entre guillemets n’est jamais fermé</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>du texte après un guillemet fermant</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>un guillemet dans un champ qui ne commence pas par un guillemet</translation>
    </message>
</context>
<context>
    <name>DBusNotifications</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Choose a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Type a date, such as 2019-03-15</source>
        <translation>Saisissez une date, par exemple 2019-03-15</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Accessible name of a date text field.</extracomment>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>EditorSheet</name>
    <message>
        <source>Discard changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>The changes you made to this license will be lost.</source>
        <translation>Les modifications apportées à cette licence seront perdues.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuer la modification</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Button: throws the unsaved changes away.</extracomment>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>Detail name</source>
        <translation>Nom du détail</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Placeholder of an extra field&apos;s name, such as &quot;Seats&quot;.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Detail value</source>
        <translation>Valeur du détail</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Placeholder of an extra field&apos;s value.</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Secret: shown masked</source>
        <extracomment>Tool tip of the lock beside an extra field: whether its value is masked.</extracomment>
        <translation>Secret : affiché masqué</translation>
    </message>
    <message>
        <source>Mark as secret</source>
        <translation>Marquer comme secret</translation>
    </message>
    <message>
        <source>Move up (Alt+Up)</source>
        <translation>Monter (Alt+Haut)</translation>
    </message>
    <message>
        <source>Move down (Alt+Down)</source>
        <translation>Descendre (Alt+Bas)</translation>
    </message>
    <message>
        <source>Remove detail</source>
        <translation>Supprimer le détail</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Icon</source>
        <extracomment>Editor section: the license&apos;s app icon.</extracomment>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the license&apos;s icon.</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>App</source>
        <extracomment>Editor section: the application the license is for.</extracomment>
        <translation>Application</translation>
    </message>
    <message>
        <source>App name</source>
        <translation>Nom de l&apos;application</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Account email</source>
        <translation>Courriel du compte</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Étiquettes séparées par des virgules</translation>
    </message>
    <message>
        <source>License</source>
        <extracomment>Editor section holding the license key.</extracomment>
        <translation>Licence</translation>
    </message>
    <message>
        <source>License key</source>
        <translation>Clé de licence</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Extra named fields of a license, such as &quot;Seats&quot;.</extracomment>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Add Detail</source>
        <translation>Ajouter un détail</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <source>Purchased</source>
        <extracomment>The date the license was bought.</extracomment>
        <translation>Achetée le</translation>
    </message>
    <message>
        <source>Renewal date</source>
        <translation>Date de renouvellement</translation>
    </message>
    <message>
        <source>Renews</source>
        <extracomment>Editor: the renewal date as read back, such as &quot;Renews Apr 25, 2024&quot;.</extracomment>
        <translation>Renouvelée le</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>Free text kept with a license.</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Add File…</source>
        <translation>Ajouter un fichier…</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
</context>
<context>
    <name>IconFolder</name>
    <message>
        <source>%1 is larger than %2 MB, too large for an icon.</source>
        <translation>%1 dépasse %2&#xa0;Mo, trop grand pour une icône.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; files are kept only in a real folder.</source>
        <translation>%1 est un lien symbolique ; les fichiers ne sont conservés que dans un vrai dossier.</translation>
    </message>
</context>
<context>
    <name>IconStorage</name>
    <message>
        <source>The folder for application data could not be found.</source>
        <translation>Le dossier des données de l’application est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no icon file name.</source>
        <translation>« %1 » n’est pas un nom de fichier d’icône.</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Could not decode the saved license key.</source>
        <translation>Impossible de décoder la clé de licence enregistrée.</translation>
    </message>
    <message>
        <source>The keyring did not give back the vault stored before; nothing was changed. Try again in a moment.</source>
        <translation>Le trousseau de clés n’a pas rendu le coffre enregistré auparavant ; rien n’a été modifié. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The keyring returned status %1.</source>
        <translation>Le trousseau de clés a renvoyé l’état %1.</translation>
    </message>
</context>
<context>
    <name>LicenseCodec</name>
    <message>
        <source>The saved data is not valid JSON (%1).</source>
        <translation>Les données enregistrées ne sont pas du JSON valide (%1).</translation>
    </message>
    <message>
        <source>The saved record is not a JSON object.</source>
        <translation>L’entrée enregistrée n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>The saved vault is not a list of records.</source>
        <translation>Le coffre enregistré n’est pas une liste d’entrées.</translation>
    </message>
    <message>
        <source>Record %1 of the saved vault is not a JSON object.</source>
        <translation>L’entrée %1 du coffre enregistré n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>The required member &quot;%1&quot; is missing.</source>
        <translation>Le membre obligatoire «&#xa0;%1&#xa0;» est absent.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un texte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of seconds.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre de secondes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of texts.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste de textes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false.</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni true ni false.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of details.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste de détails.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of files.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste de fichiers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid identifier.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un identifiant valide.</translation>
    </message>
    <message>
        <source>Detail %1 of &quot;details&quot; is not an object.</source>
        <translation>Le détail %1 de «&#xa0;details&#xa0;» n’est pas un objet.</translation>
    </message>
    <message>
        <source>Detail %1 of &quot;details&quot; has no text &quot;%2&quot;.</source>
        <translation>Le détail %1 de «&#xa0;details&#xa0;» n’a pas de texte «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Detail %1 of &quot;details&quot; has a &quot;secret&quot; that is neither true nor false.</source>
        <translation>Le détail %1 de «&#xa0;details&#xa0;» a un «&#xa0;secret&#xa0;» qui n’est ni true ni false.</translation>
    </message>
    <message>
        <source>File %1 of &quot;files&quot; is not an object.</source>
        <translation>Le fichier %1 de «&#xa0;files&#xa0;» n’est pas un objet.</translation>
    </message>
    <message>
        <source>File %1 of &quot;files&quot; has no identity &quot;id&quot;.</source>
        <translation>Le fichier %1 de «&#xa0;files&#xa0;» n’a pas d’identifiant «&#xa0;id&#xa0;».</translation>
    </message>
    <message>
        <source>File %1 of &quot;files&quot; has no text &quot;%2&quot;.</source>
        <translation>Le fichier %1 de «&#xa0;files&#xa0;» n’a pas de texte «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>File %1 of &quot;files&quot; has no whole number of bytes &quot;size&quot;.</source>
        <translation>Le fichier %1 de «&#xa0;files&#xa0;» n’a pas de nombre entier d’octets «&#xa0;size&#xa0;».</translation>
    </message>
    <message>
        <source>The saved record could not be read. %1</source>
        <translation>L’entrée enregistrée n’a pas pu être lue. %1</translation>
    </message>
    <message>
        <source>Record %1 of the saved vault could not be read. %2</source>
        <translation>L’entrée %1 du coffre enregistré n’a pas pu être lue. %2</translation>
    </message>
</context>
<context>
    <name>LicenseDetailView</name>
    <message>
        <source>Pinned</source>
        <extracomment>Button: pins the license to the top of the list; &quot;Pinned&quot; once it is.</extracomment>
        <translation>Épinglée</translation>
    </message>
    <message>
        <source>Pin</source>
        <extracomment>Accessible name of the button that pins the license to the top of the list (a verb).</extracomment>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Button: opens the license in the editor.</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the license.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Clé de licence</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: shows the masked value, or masks it again.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Button: copies the value to the clipboard; &quot;Copied&quot; for a moment afterwards.</extracomment>
        <translation>Copiée</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Email</source>
        <extracomment>The email address of the account the license belongs to.</extracomment>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Purchased</source>
        <extracomment>The date the license was bought.</extracomment>
        <translation>Achetée le</translation>
    </message>
    <message>
        <source>Renewal</source>
        <extracomment>Detail pane: the date the license is renewed.</extracomment>
        <translation>Renouvellement</translation>
    </message>
    <message>
        <source>Updated</source>
        <extracomment>The date the record was last changed.</extracomment>
        <translation>Modifiée le</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Extra named fields of a license, such as &quot;Seats&quot;.</extracomment>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>Free text kept with a license.</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>This license entry will be permanently removed.</source>
        <translation>Cette licence sera supprimée définitivement.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>LicenseExport</name>
    <message>
        <source>The files kept with the licenses are left out of the export; a backup carries them.</source>
        <translation>Les fichiers conservés avec les licences ne font pas partie de l’export ; une sauvegarde les contient.</translation>
    </message>
</context>
<context>
    <name>LicenseFileStore</name>
    <message>
        <source>%1 is a symbolic link; choose the file it points to.</source>
        <translation>%1 est un lien symbolique ; choisissez le fichier vers lequel il pointe.</translation>
    </message>
    <message>
        <source>The folder for application data could not be found.</source>
        <translation>Le dossier des données d’application est introuvable.</translation>
    </message>
    <message>
        <source>%1 does not fit: the files of a vault can take %2 MiB together, and %3 MiB are taken.</source>
        <translation>%1 ne tient pas : les fichiers d’un coffre peuvent occuper %2 Mio au total, et %3 Mio sont déjà occupés.</translation>
    </message>
    <message>
        <source>The encryption library could not be started.</source>
        <translation>La bibliothèque de chiffrement n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing from %2.</source>
        <translation>Le fichier « %1 » est absent de %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged or was changed, and cannot be opened.</source>
        <translation>Le fichier « %1 » est endommagé ou a été modifié, et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a license file can be.</source>
        <translation>%1 dépasse %2 Mio, la taille maximale d’un fichier de licence.</translation>
    </message>
</context>
<context>
    <name>LicenseImport</name>
    <message>
        <source>record ID %1 is not an identifier</source>
        <translation>l’identifiant d’entrée %1 n’est pas un identifiant valide</translation>
    </message>
    <message>
        <source>favorite mark &quot;%1&quot; is neither yes nor no</source>
        <translation>la marque de favori «&#xa0;%1&#xa0;» n’est ni oui ni non</translation>
    </message>
    <message>
        <source>date %1 is not a date</source>
        <translation>la date %1 n’est pas une date</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 champs là où l’en-tête en a %2</translation>
    </message>
    <message numerus="yes">
        <source>Imported %Ln licenses.</source>
        <translation>
            <numerusform>%Ln licence importée.</numerusform>
            <numerusform>%Ln licences importées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as details: %1.</source>
        <extracomment>%1 lists the columns whose values became details of each license.</extracomment>
        <translation>Gardé comme détails&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <extracomment>%1 lists the columns that held data but were not imported.</extracomment>
        <translation>Laissé de côté&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more</source>
        <extracomment>Rows with errors beyond those listed.</extracomment>
        <translation>
            <numerusform>%Ln autre</numerusform>
            <numerusform>%Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows with errors (%1)</source>
        <extracomment>Rows of the file that were skipped; %1 lists where and why.</extracomment>
        <translation>
            <numerusform>%Ln ligne erronée (%1)</numerusform>
            <numerusform>%Ln lignes erronées (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln duplicates and %1.</source>
        <extracomment>%1 is the rows with errors, as in &quot;2 rows with errors (line 4: …)&quot;.</extracomment>
        <translation>
            <numerusform>Ignoré&#xa0;: %Ln doublon et %1.</numerusform>
            <numerusform>Ignorés&#xa0;: %Ln doublons et %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln duplicates.</source>
        <translation>
            <numerusform>%Ln doublon ignoré.</numerusform>
            <numerusform>%Ln doublons ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1.</source>
        <extracomment>%1 is the rows with errors, as in &quot;2 rows with errors (line 4: …)&quot;.</extracomment>
        <translation>Ignoré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file could not be read as JSON: %1 (at byte %2).</source>
        <translation>Le fichier n’a pas pu être lu comme JSON&#xa0;: %1 (à l’octet %2).</translation>
    </message>
    <message>
        <source>the details are not a list of details</source>
        <translation>les détails ne sont pas une liste de détails</translation>
    </message>
    <message>
        <source>This Bitwarden export is encrypted. Export the vault again as &quot;.json&quot; (not &quot;.json (Encrypted)&quot;) and import that file.</source>
        <translation>Cet export Bitwarden est chiffré. Exportez à nouveau le coffre au format « .json » (et non « .json (Encrypted) ») et importez ce fichier.</translation>
    </message>
    <message>
        <source>The JSON file is no export this app reads: it is neither Vantorel&apos;s own nor one of Bitwarden, Proton Pass, Enpass or 1Password.</source>
        <translation>Ce fichier JSON n’est pas un export que cette application lit : il ne vient ni de Vantorel, ni de Bitwarden, Proton Pass, Enpass ou 1Password.</translation>
    </message>
    <message>
        <source>The file could not be read as a KeePass XML export: %1.</source>
        <translation>Le fichier n’a pas pu être lu comme un export XML KeePass : %1.</translation>
    </message>
    <message>
        <source>The file could not be read as a KeePass XML export: it declares a DTD, which an export never does.</source>
        <translation>Le fichier n’a pas pu être lu comme un export XML KeePass : il déclare une DTD, ce qu’un export ne fait jamais.</translation>
    </message>
    <message>
        <source>The 1Password export&apos;s data could not be read as JSON: %1.</source>
        <translation>Les données de l’export 1Password n’ont pas pu être lues en JSON : %1.</translation>
    </message>
    <message>
        <source>This Proton Pass export is encrypted with PGP. Export again without encryption and import that file.</source>
        <translation>Cet export Proton Pass est chiffré avec PGP. Exportez à nouveau sans chiffrement et importez ce fichier.</translation>
    </message>
    <message>
        <source>The file could not be read as a KeePass XML export: it is XML, but no KeePass export.</source>
        <translation>Le fichier n’a pas pu être lu comme un export XML KeePass : c’est du XML, mais pas un export KeePass.</translation>
    </message>
</context>
<context>
    <name>LicenseItem</name>
    <message>
        <source>Untitled app</source>
        <translation>App sans titre</translation>
    </message>
</context>
<context>
    <name>LicenseJson</name>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is not a text.</source>
        <translation>Licence %1 du fichier&#xa0;: «&#xa0;%2&#xa0;» n’est pas un texte.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is neither true nor false.</source>
        <translation>Licence %1 du fichier&#xa0;: «&#xa0;%2&#xa0;» n’est ni true ni false.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is not an ISO 8601 date.</source>
        <translation>Licence %1 du fichier&#xa0;: «&#xa0;%2&#xa0;» n’est pas une date ISO 8601.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is not a list of texts.</source>
        <translation>Licence %1 du fichier&#xa0;: «&#xa0;%2&#xa0;» n’est pas une liste de textes.</translation>
    </message>
    <message>
        <source>License %1 of the file: %2</source>
        <translation>Licence %1 du fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;details&quot; is not a list of details.</source>
        <translation>« details » n’est pas une liste de détails.</translation>
    </message>
    <message>
        <source>Detail %1 of &quot;details&quot; is not an object of a name, a value and a secret flag.</source>
        <translation>Le détail %1 de « details » n’est pas un objet composé d’un nom, d’une valeur et d’un indicateur secret.</translation>
    </message>
    <message>
        <source>The file&apos;s JSON schema %1 is not one this version reads (it reads schema %2); a newer version of the app wrote it.</source>
        <translation>Le schéma JSON %1 du fichier n’est pas lu par cette version (elle lit le schéma %2) ; une version plus récente de l’application l’a écrit.</translation>
    </message>
    <message>
        <source>The file&apos;s &quot;licenses&quot; member is not a list of licenses.</source>
        <translation>Le membre « licenses » du fichier n’est pas une liste de licences.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; holds something other than a license.</source>
        <translation>Licence %1 du fichier&#xa0;: «&#xa0;%2&#xa0;» contient autre chose qu’une licence.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is not an identifier.</source>
        <translation>Licence %1 du fichier&#xa0;: «&#xa0;%2&#xa0;» n’est pas un identifiant.</translation>
    </message>
</context>
<context>
    <name>LicensePresentation</name>
    <message>
        <source>No key saved</source>
        <translation>Aucune clé enregistrée</translation>
    </message>
    <message>
        <source>No company saved</source>
        <translation>Aucune entreprise enregistrée</translation>
    </message>
</context>
<context>
    <name>LicenseSidebarRow</name>
    <message>
        <source>Favorite</source>
        <extracomment>Tool tip of the star on a pinned license.</extracomment>
        <translation>Favori</translation>
    </message>
</context>
<context>
    <name>LocalOnlyNetworkAccess</name>
    <message>
        <source>%1 is not on this computer, and Vantorel loads nothing from the network.</source>
        <translation>%1 n’est pas sur cet ordinateur, et Vantorel ne charge rien depuis le réseau.</translation>
    </message>
</context>
<context>
    <name>MainMenuButton</name>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Menu item: locks the vault now (a verb).</extracomment>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vantorel</source>
        <extracomment>The application&apos;s name; keep it unless your script writes it differently.</extracomment>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>No system tray was found, so Vantorel quits when this window closes. Settings, Lock and Quit are in the main menu.</source>
        <translation>Aucune zone de notification n&apos;a été trouvée : Vantorel se ferme donc avec cette fenêtre. Paramètres, Verrouiller et Quitter se trouvent dans le menu principal.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>MessageAlert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenedFileFolder</name>
    <message>
        <source>There is no private folder to open the file from.</source>
        <translation>Il n’existe aucun dossier privé depuis lequel ouvrir le fichier.</translation>
    </message>
</context>
<context>
    <name>PamConversation</name>
    <message>
        <source>No account was found for the user ID %1.</source>
        <translation>Aucun compte n’a été trouvé pour l’identifiant utilisateur %1.</translation>
    </message>
    <message>
        <source>This authentication has already been started.</source>
        <translation>Cette authentification a déjà commencé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The authentication could not be started.</source>
        <translation>L’authentification n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>No account was found for the user &quot;%1&quot;.</source>
        <translation>Aucun compte n’a été trouvé pour l’utilisateur « %1 ».</translation>
    </message>
    <message>
        <source>Authentication was canceled.</source>
        <translation>L’authentification a été annulée.</translation>
    </message>
</context>
<context>
    <name>PassphraseDialog</name>
    <message>
        <source>Passphrase</source>
        <translation>Phrase de passe</translation>
    </message>
    <message>
        <source>Passphrase again</source>
        <translation>Répéter la phrase de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PassphraseField</name>
    <message>
        <source>Choose a passphrase.</source>
        <translation>Choisissez une phrase secrète.</translation>
    </message>
    <message>
        <source>The two passphrases differ.</source>
        <translation>Les deux phrases secrètes diffèrent.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>&quot;%1&quot; could not be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a folder, not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu : c’est un dossier, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a device, not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu : c’est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a named pipe, not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu : c’est un tube nommé, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a socket, not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu : c’est un socket, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a special file, not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu : c’est un fichier spécial, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is %2 MiB, more than the %3 MiB read at most.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu : il fait %2 Mio, plus que les %3 Mio lus au maximum.</translation>
    </message>
</context>
<context>
    <name>RenewalOutlook</name>
    <message>
        <source>today</source>
        <extracomment>When a license renews, as a hint beside it.</extracomment>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <translation>
            <numerusform>dans %Ln jour</numerusform>
            <numerusform>dans %Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>il y a %Ln jour</numerusform>
            <numerusform>il y a %Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln months</source>
        <translation>
            <numerusform>dans %Ln mois</numerusform>
            <numerusform>dans %Ln mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months ago</source>
        <translation>
            <numerusform>il y a %Ln mois</numerusform>
            <numerusform>il y a %Ln mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln years</source>
        <translation>
            <numerusform>dans %Ln an</numerusform>
            <numerusform>dans %Ln ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years ago</source>
        <translation>
            <numerusform>il y a %Ln an</numerusform>
            <numerusform>il y a %Ln ans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenewsSoonMark</name>
    <message>
        <source>Renews soon</source>
        <translation>Renouvellement proche</translation>
    </message>
</context>
<context>
    <name>RestoreChoiceDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace…</source>
        <extracomment>Restore: replaces every saved license by the backup&apos;s.</extracomment>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <source>Merge</source>
        <extracomment>Restore: adds the backup&apos;s licenses to the ones already saved.</extracomment>
        <translation>Fusionner</translation>
    </message>
</context>
<context>
    <name>SecretDetailRow</name>
    <message>
        <source>Hide</source>
        <extracomment>Button: shows the masked value, or masks it again.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Button: copies the value to the clipboard; &quot;Copied&quot; for a moment afterwards.</extracomment>
        <translation>Copiée</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>SettingsChoices</name>
    <message>
        <source>Favorites First</source>
        <extracomment>How the list of licenses is sorted.</extracomment>
        <translation>Favoris en premier</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Modifiées récemment</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>sort order</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Renewal Date</source>
        <comment>sort order</comment>
        <translation>Date de renouvellement</translation>
    </message>
    <message>
        <source>System</source>
        <comment>appearance</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance</comment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <comment>accent color</comment>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>accent color</comment>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>accent color</comment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>accent color</comment>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>accent color</comment>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>accent color</comment>
        <translation>Orange</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Default sorting</source>
        <translation>Tri par défaut</translation>
    </message>
    <message>
        <source>Remind me before renewals</source>
        <translation>Me rappeler les renouvellements</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Auto-lock</source>
        <extracomment>Setting: how long the app waits unused before it locks.</extracomment>
        <translation>Verrouillage automatique</translation>
    </message>
    <message>
        <source>Clear copied keys</source>
        <extracomment>Setting: how long before a copied key is removed from the clipboard.</extracomment>
        <translation>Effacer les clés copiées</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Verrouiller à la mise en veille ou au verrouillage de l&apos;écran</translation>
    </message>
    <message>
        <source>Authenticate before revealing a key</source>
        <translation>S&apos;authentifier avant d&apos;afficher une clé</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Verrouiller maintenant</translation>
    </message>
    <message>
        <source>Clear Clipboard Now</source>
        <translation>Vider le presse-papiers maintenant</translation>
    </message>
    <message>
        <source>Appearance</source>
        <extracomment>Settings: the section, and its light or dark choice.</extracomment>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d&apos;accentuation</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Settings section: import, export, backup and restore.</extracomment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Licenses in a CSV or JSON file</source>
        <translation>Licences dans un fichier CSV ou JSON</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>Button: exports the licenses to a file.</extracomment>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Renewal dates for your calendar</source>
        <translation>Dates de renouvellement pour votre agenda</translation>
    </message>
    <message>
        <source>Export Renewals…</source>
        <translation>Exporter les renouvellements…</translation>
    </message>
    <message>
        <source>Encrypted backup</source>
        <translation>Sauvegarde chiffrée</translation>
    </message>
    <message>
        <source>Back Up…</source>
        <translation>Sauvegarder…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Unlock Vantorel to import, export, back up or restore.</source>
        <translation>Déverrouillez Vantorel pour importer, exporter, sauvegarder ou restaurer.</translation>
    </message>
    <message>
        <source>Unlock…</source>
        <translation>Déverrouiller…</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Vantorel Settings</source>
        <translation>Paramètres de Vantorel</translation>
    </message>
</context>
<context>
    <name>StandardInput</name>
    <message>
        <source>Standard input could not be read: %1.</source>
        <translation>L’entrée standard n’a pas pu être lue : %1.</translation>
    </message>
    <message>
        <source>Standard input holds more than the %1 MiB read at most.</source>
        <translation>L’entrée standard contient plus que les %1 Mio lus au maximum.</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Search licenses</source>
        <translation>Rechercher des licences</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Ouvrir l&apos;application</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quit Vantorel</source>
        <translation>Quitter Vantorel</translation>
    </message>
    <message>
        <source>License Keys Are Locked</source>
        <translation>Les clés de licence sont verrouillées</translation>
    </message>
    <message>
        <source>Authenticating…</source>
        <extracomment>Button: unlocks the vault (a verb); its label while the password is checked.</extracomment>
        <translation>Authentification…</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>TrayPanelRow</name>
    <message>
        <source>Renews soon</source>
        <translation>Renouvellement proche</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Pin to favorites</source>
        <translation>Épingler aux favoris</translation>
    </message>
    <message>
        <source>Hide license key</source>
        <translation>Masquer la clé de licence</translation>
    </message>
    <message>
        <source>Reveal license key</source>
        <translation>Afficher la clé de licence</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiée</translation>
    </message>
    <message>
        <source>Copy license key</source>
        <translation>Copier la clé de licence</translation>
    </message>
</context>
<context>
    <name>TrayPanelWindow</name>
    <message>
        <source>Vantorel</source>
        <extracomment>The application&apos;s name; keep it unless your script writes it differently.</extracomment>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>Vantorel Quick Access</source>
        <translation>Accès rapide Vantorel</translation>
    </message>
</context>
<context>
    <name>VaultBackup</name>
    <message>
        <source>The passphrase is wrong, or the backup file was changed.</source>
        <translation>La phrase secrète est fausse, ou le fichier de sauvegarde a été modifié.</translation>
    </message>
    <message>
        <source>The backup file is incomplete or damaged.</source>
        <translation>Le fichier de sauvegarde est incomplet ou endommagé.</translation>
    </message>
    <message>
        <source>This file is not a Vantorel backup.</source>
        <translation>Ce fichier n’est pas une sauvegarde Vantorel.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Vantorel.</source>
        <translation>Cette sauvegarde a été faite par une version plus récente de Vantorel.</translation>
    </message>
    <message>
        <source>The encryption library could not be started.</source>
        <translation>La bibliothèque de chiffrement n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Choose a passphrase.</source>
        <translation>Choisissez une phrase secrète.</translation>
    </message>
    <message>
        <source>The backup&apos;s key cost is outside the range a backup may use.</source>
        <translation>Le coût de clé de la sauvegarde sort de la plage permise pour une sauvegarde.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect the backup with its passphrase.</source>
        <translation>Il n’y a pas assez de mémoire pour protéger la sauvegarde par sa phrase secrète.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the backup.</source>
        <translation>Il n’y a pas assez de mémoire pour ouvrir la sauvegarde.</translation>
    </message>
    <message>
        <source>This backup asks more of the computer than any Vantorel backup does (passes %1, memory %2; at most %3 and %4 are allowed), so its key is not derived: it was not made by Vantorel, or was changed.</source>
        <translation>Cette sauvegarde demande plus à l’ordinateur qu’aucune sauvegarde Vantorel (passes %1, mémoire %2 ; au plus %3 et %4 sont permis), sa clé n’est donc pas dérivée : elle n’a pas été créée par Vantorel, ou a été modifiée.</translation>
    </message>
    <message>
        <source>An icon&apos;s file name could not be backed up: &quot;%1&quot;.</source>
        <translation>Le nom de fichier d’une icône n’a pas pu être sauvegardé : « %1 ».</translation>
    </message>
</context>
<context>
    <name>VaultDataActions</name>
    <message>
        <source>Back Up Licenses</source>
        <translation>Sauvegarder les licences</translation>
    </message>
    <message>
        <source>Choose a passphrase for the backup. It opens with this passphrase alone, on any computer: without it nothing can be restored.</source>
        <translation>Choisissez une phrase de passe pour la sauvegarde. Elle s&apos;ouvre avec cette seule phrase de passe, sur n&apos;importe quel ordinateur : sans elle, rien ne peut être restauré.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Type the passphrase the backup was made with.</source>
        <translation>Saisissez la phrase de passe avec laquelle la sauvegarde a été faite.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup file with the passphrase typed.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Vantorel Licenses.csv</source>
        <extracomment>The name suggested for an exported file; keep the &quot;.csv&quot;.</extracomment>
        <translation>Licences Vantorel.csv</translation>
    </message>
    <message>
        <source>Vantorel Renewals.ics</source>
        <extracomment>The name suggested for the calendar file of renewals; keep the &quot;.ics&quot;.</extracomment>
        <translation>Renouvellements Vantorel.ics</translation>
    </message>
    <message>
        <source>Import Licenses</source>
        <translation>Importer des licences</translation>
    </message>
    <message>
        <source>Export Licenses</source>
        <translation>Exporter les licences</translation>
    </message>
    <message>
        <source>Export Renewals</source>
        <translation>Exporter les renouvellements</translation>
    </message>
    <message>
        <source>Export License Keys in Plain Text?</source>
        <translation>Exporter les clés de licence en clair ?</translation>
    </message>
    <message>
        <source>The file will hold every license key unencrypted: anyone who can read it can use them. You will be asked for your password first.</source>
        <translation>Le fichier contiendra toutes les clés de licence en clair : quiconque peut le lire peut les utiliser. Votre mot de passe vous sera d&apos;abord demandé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>Button: exports the licenses to a file.</extracomment>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Replace Every License?</source>
        <translation>Remplacer toutes les licences ?</translation>
    </message>
    <message>
        <source>Every license in the vault now is removed and the backup&apos;s take their place. This cannot be undone.</source>
        <translation>Toutes les licences du coffre sont supprimées et remplacées par celles de la sauvegarde. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The file could not be read as a zip archive: the decompressor did not start.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : le décompresseur n’a pas démarré.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: a compressed file is damaged or larger than it declares.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : un fichier compressé est endommagé ou plus grand qu’il ne l’annonce.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: it has no central directory.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : il n’a pas de répertoire central.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: its central directory is damaged.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : son répertoire central est endommagé.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 is encrypted.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : %1 est chiffré.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 is stored in the 64-bit form, which no export needs.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : %1 est stocké au format 64 bits, dont aucun export n’a besoin.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 would unpack to more than %2 MiB.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : %1 occuperait plus de %2 Mio une fois décompressé.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: the header of %1 is damaged.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : l’en-tête de %1 est endommagé.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 ends past the end of the archive.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : %1 se termine après la fin de l’archive.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: the sizes of %1 disagree.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : les tailles de %1 ne concordent pas.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 is compressed in a way other than deflate.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : %1 est compressé autrement qu’avec deflate.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: it holds no %1.</source>
        <translation>Le fichier n’a pas pu être lu comme une archive zip : il ne contient pas de %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message numerus="yes">
        <source>Vantorel is already running but did not answer within %Ln seconds; end that process or try again.</source>
        <translation>
            <numerusform>Vantorel est déjà lancé mais n’a pas répondu en %Ln seconde&#xa0;; arrêtez ce processus ou réessayez.</numerusform>
            <numerusform>Vantorel est déjà lancé mais n’a pas répondu en %Ln secondes&#xa0;; arrêtez ce processus ou réessayez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::AuthenticationManager</name>
    <message>
        <source>Keep Locked</source>
        <translation>Laisser verrouillé</translation>
    </message>
    <message>
        <source>Unlock your saved license keys</source>
        <translation>Déverrouiller vos clés de licence enregistrées</translation>
    </message>
    <message>
        <source>Reveal this license key</source>
        <translation>Afficher cette clé de licence</translation>
    </message>
    <message>
        <source>Export your license keys</source>
        <translation>Exporter vos clés de licence</translation>
    </message>
    <message>
        <source>Back up your license keys</source>
        <translation>Sauvegarder vos clés de licence</translation>
    </message>
    <message>
        <source>Authentication with your login password is unavailable.</source>
        <translation>L’authentification par votre mot de passe de session n’est pas disponible.</translation>
    </message>
</context>
<context>
    <name>vantorel::BackupFlow</name>
    <message>
        <source>Encrypting the backup…</source>
        <translation>Chiffrement de la sauvegarde…</translation>
    </message>
    <message>
        <source>Back Up Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sauvegarder</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %Ln licenses to &quot;%1&quot;. Keep the passphrase: the backup opens with it alone.</source>
        <translation>
            <numerusform>%Ln licence sauvegardée dans «&#xa0;%1&#xa0;». Gardez la phrase secrète&#xa0;: elle seule ouvre la sauvegarde.</numerusform>
            <numerusform>%Ln licences sauvegardées dans «&#xa0;%1&#xa0;». Gardez la phrase secrète&#xa0;: elle seule ouvre la sauvegarde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantorel Backup %1.vtbackup</source>
        <comment>a file name</comment>
        <translation>Sauvegarde Vantorel %1.vtbackup</translation>
    </message>
    <message>
        <source>Vantorel backup (*.vtbackup)</source>
        <translation>Sauvegarde Vantorel (*.vtbackup)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>vantorel::ColumnMappingText</name>
    <message>
        <source>Field of column</source>
        <translation>Champ de la colonne</translation>
    </message>
</context>
<context>
    <name>vantorel::ExportFlow</name>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln licenses to &quot;%1&quot;. The file holds the keys in plain text: keep it somewhere safe, or delete it once it has served.</source>
        <translation>
            <numerusform>%Ln licence exportée dans «&#xa0;%1&#xa0;». Le fichier contient les clés en clair&#xa0;: gardez-le en lieu sûr, ou supprimez-le une fois qu’il a servi.</numerusform>
            <numerusform>%Ln licences exportées dans «&#xa0;%1&#xa0;». Le fichier contient les clés en clair&#xa0;: gardez-le en lieu sûr, ou supprimez-le une fois qu’il a servi.</numerusform>
        </translation>
    </message>
    <message>
        <source>KeePass 2 XML file (*.xml)</source>
        <translation>Fichier XML KeePass 2 (*.xml)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON file (*.json)</source>
        <translation>Fichier JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>vantorel::ImportFlow</name>
    <message>
        <source>Reading the file…</source>
        <translation>Lecture du fichier…</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l’importation</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Choose the column that holds the names.</source>
        <translation>Choisissez la colonne qui contient les noms.</translation>
    </message>
    <message>
        <source>Licenses (*.csv *.json *.xml *.1pux *.vtbackup *.CSV *.JSON *.XML *.1PUX)</source>
        <translation>Licences (*.csv *.json *.xml *.1pux *.vtbackup *.CSV *.JSON *.XML *.1PUX)</translation>
    </message>
    <message>
        <source>CSV file (*.csv *.CSV)</source>
        <translation>Fichier CSV (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>JSON file (*.json *.JSON)</source>
        <translation>Fichier JSON (*.json *.JSON)</translation>
    </message>
    <message>
        <source>KeePass XML (*.xml *.XML)</source>
        <translation>XML KeePass (*.xml *.XML)</translation>
    </message>
    <message>
        <source>1Password export (*.1pux *.1PUX)</source>
        <translation>Export 1Password (*.1pux *.1PUX)</translation>
    </message>
    <message>
        <source>Vantorel backup (*.vtbackup)</source>
        <translation>Sauvegarde Vantorel (*.vtbackup)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Keep as a detail</source>
        <translation>Garder comme détail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>License key</source>
        <translation>Clé de licence</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Date d’achat</translation>
    </message>
    <message>
        <source>Renewal date</source>
        <translation>Date de renouvellement</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Group (as a tag)</source>
        <translation>Groupe (comme étiquette)</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Record ID</source>
        <translation>Identifiant de l’entrée</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Fields, one &quot;name: value&quot; a line</source>
        <translation>Champs, un « nom: valeur » par ligne</translation>
    </message>
</context>
<context>
    <name>vantorel::LaunchAtLoginManager</name>
    <message>
        <source>Allow Vantorel in your desktop&apos;s startup applications settings.</source>
        <translation>Autorisez Vantorel dans les réglages des applications au démarrage de votre bureau.</translation>
    </message>
</context>
<context>
    <name>vantorel::LicenseEditor</name>
    <message>
        <source>New License</source>
        <translation>Nouvelle licence</translation>
    </message>
    <message>
        <source>Edit License</source>
        <translation>Modifier la licence</translation>
    </message>
    <message>
        <source>Custom icon saved</source>
        <translation>Icône personnalisée enregistrée</translation>
    </message>
    <message>
        <source>Default initials icon</source>
        <translation>Icône par défaut avec les initiales</translation>
    </message>
    <message>
        <source>Licensed To</source>
        <translation>Licence accordée à</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Numéro de commande</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Postes</translation>
    </message>
    <message>
        <source>Registration E-mail</source>
        <translation>E-mail d’enregistrement</translation>
    </message>
    <message>
        <source>Download Link</source>
        <translation>Lien de téléchargement</translation>
    </message>
    <message>
        <source>Icon images (*.png *.jpg *.jpeg *.heic *.heif *.icns *.tif *.tiff *.PNG *.JPG *.JPEG *.HEIC *.HEIF *.ICNS *.TIF *.TIFF)</source>
        <translation>Images d’icône (*.png *.jpg *.jpeg *.heic *.heif *.icns *.tif *.tiff *.PNG *.JPG *.JPEG *.HEIC *.HEIF *.ICNS *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>PNG image (*.png *.PNG)</source>
        <translation>Image PNG (*.png *.PNG)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg *.JPG *.JPEG)</source>
        <translation>Image JPEG (*.jpg *.jpeg *.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>HEIC image (*.heic *.heif *.HEIC *.HEIF)</source>
        <translation>Image HEIC (*.heic *.heif *.HEIC *.HEIF)</translation>
    </message>
    <message>
        <source>ICNS image (*.icns *.ICNS)</source>
        <translation>Image ICNS (*.icns *.ICNS)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff *.TIF *.TIFF)</source>
        <translation>Image TIFF (*.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
</context>
<context>
    <name>vantorel::LicenseFileActions</name>
    <message>
        <source>No application could open &quot;%1&quot;.</source>
        <translation>Aucune application n’a pu ouvrir « %1 ».</translation>
    </message>
</context>
<context>
    <name>vantorel::LicenseStore</name>
    <message>
        <source>Your vault could not be opened securely. %1</source>
        <translation>Votre coffre n’a pas pu être ouvert de manière sûre. %1</translation>
    </message>
</context>
<context>
    <name>vantorel::QmlAuthenticationPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password for %1</source>
        <translation>Mot de passe de %1</translation>
    </message>
</context>
<context>
    <name>vantorel::RenewalReminders</name>
    <message numerus="yes">
        <source>%1 and %Ln more.</source>
        <extracomment>%1 is a list of application names; the count is of those left unnamed.</extracomment>
        <translation>
            <numerusform>%1 et %Ln autre.</numerusform>
            <numerusform>%1 et %Ln autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew today</source>
        <translation>
            <numerusform>%Ln licence est renouvelée aujourd’hui</numerusform>
            <numerusform>%Ln licences sont renouvelées aujourd’hui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew tomorrow</source>
        <translation>
            <numerusform>%Ln licence est renouvelée demain</numerusform>
            <numerusform>%Ln licences sont renouvelées demain</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew this week</source>
        <translation>
            <numerusform>%Ln licence est renouvelée cette semaine</numerusform>
            <numerusform>%Ln licences sont renouvelées cette semaine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew within %1 weeks</source>
        <translation>
            <numerusform>%Ln licence est renouvelée d’ici %1 semaines</numerusform>
            <numerusform>%Ln licences sont renouvelées d’ici %1 semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew within %1 days</source>
        <translation>
            <numerusform>%Ln licence est renouvelée d’ici %1 jours</numerusform>
            <numerusform>%Ln licences sont renouvelées d’ici %1 jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlock Vantorel to see which.</source>
        <translation>Déverrouillez Vantorel pour voir lesquelles.</translation>
    </message>
    <message>
        <source>%1 renews today</source>
        <extracomment>%1 is the application&apos;s name.</extracomment>
        <translation>%1 est renouvelée aujourd’hui</translation>
    </message>
    <message>
        <source>%1 renews on %2</source>
        <extracomment>%1 is the application&apos;s name, %2 the date.</extracomment>
        <translation>%1 est renouvelée le %2</translation>
    </message>
    <message>
        <source>Tomorrow.</source>
        <translation>Demain.</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln days.</source>
        <translation>
            <numerusform>Dans %Ln jour.</numerusform>
            <numerusform>Dans %Ln jours.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::RenewalsExportFlow</name>
    <message>
        <source>No Renewal Dates</source>
        <translation>Aucune date de renouvellement</translation>
    </message>
    <message>
        <source>None of your licenses has a renewal date. Give a license one in its editor, then export the renewals.</source>
        <translation>Aucune de vos licences n’a de date de renouvellement. Donnez-en une à une licence dans son éditeur, puis exportez les renouvellements.</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Export Renewals</source>
        <translation>Exporter les renouvellements</translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln renewal dates to &quot;%1&quot;. Calendar applications import it as all-day events.</source>
        <translation>
            <numerusform>%Ln date de renouvellement exportée dans «&#xa0;%1&#xa0;». Les agendas l’importent comme événement d’une journée entière.</numerusform>
            <numerusform>%Ln dates de renouvellement exportées dans «&#xa0;%1&#xa0;». Les agendas les importent comme événements d’une journée entière.</numerusform>
        </translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>Fichier iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>vantorel::RestoreFlow</name>
    <message numerus="yes">
        <source>This backup from %1 holds %Ln licenses.</source>
        <extracomment>%1 is the date and time the backup was made.</extracomment>
        <translation>
            <numerusform>Cette sauvegarde du %1 contient %Ln licence.</numerusform>
            <numerusform>Cette sauvegarde du %1 contient %Ln licences.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge adds the licenses the vault lacks and keeps the later version of each one in both. Replace puts the backup&apos;s %Ln licenses in place of the vault&apos;s %1.</source>
        <extracomment>%1 is the vault&apos;s count of licenses, as in &quot;12 licenses&quot;.</extracomment>
        <translation>
            <numerusform>«&#xa0;Fusionner&#xa0;» ajoute les licences qui manquent au coffre et garde la version la plus récente de chacune de celles présentes des deux côtés. «&#xa0;Remplacer&#xa0;» met la %Ln licence de la sauvegarde à la place des %1 du coffre.</numerusform>
            <numerusform>«&#xa0;Fusionner&#xa0;» ajoute les licences qui manquent au coffre et garde la version la plus récente de chacune de celles présentes des deux côtés. «&#xa0;Remplacer&#xa0;» met les %Ln licences de la sauvegarde à la place des %1 du coffre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses</source>
        <translation>
            <numerusform>%Ln licence</numerusform>
            <numerusform>%Ln licences</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening the backup…</source>
        <translation>Ouverture de la sauvegarde…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message numerus="yes">
        <source>The vault now holds the backup&apos;s %Ln licenses.</source>
        <translation>
            <numerusform>Le coffre contient maintenant la %Ln licence de la sauvegarde.</numerusform>
            <numerusform>Le coffre contient maintenant les %Ln licences de la sauvegarde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup is merged: the vault holds %Ln licenses.</source>
        <translation>
            <numerusform>La sauvegarde est fusionnée&#xa0;: le coffre contient %Ln licence.</numerusform>
            <numerusform>La sauvegarde est fusionnée&#xa0;: le coffre contient %Ln licences.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::SettingsOptions</name>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %Ln seconds</source>
        <translation>
            <numerusform>Après %Ln seconde</numerusform>
            <numerusform>Après %Ln secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>After %1 seconds</source>
        <translation>Après %1 secondes</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>No renewal reminders.</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message numerus="yes">
        <source>%Ln weeks</source>
        <translation>
            <numerusform>%Ln semaine</numerusform>
            <numerusform>%Ln semaines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::TrayIcon</name>
    <message>
        <source>Open Vantorel</source>
        <translation>Ouvrir Vantorel</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
</context>
<context>
    <name>vantorel::TrayPanelSearch</name>
    <message>
        <source>No Matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>No Keys Saved</source>
        <translation>Aucune clé enregistrée</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>Essayez une autre recherche.</translation>
    </message>
    <message>
        <source>Add a license in Vantorel.</source>
        <translation>Ajoutez une licence dans Vantorel.</translation>
    </message>
</context>
<context>
    <name>vantorel::ViewPresentation</name>
    <message>
        <source>Copy %1</source>
        <extracomment>A button&apos;s tool tip; %1 is the field&apos;s title, as in &quot;Copy license key&quot;.</extracomment>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation>Verrouiller maintenant</translation>
    </message>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln hours</source>
        <translation>
            <numerusform>Verrouiller maintenant · Verrouillage auto. après %Ln heure</numerusform>
            <numerusform>Verrouiller maintenant · Verrouillage auto. après %Ln heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln minutes</source>
        <translation>
            <numerusform>Verrouiller maintenant · Verrouillage auto. après %Ln minute</numerusform>
            <numerusform>Verrouiller maintenant · Verrouillage auto. après %Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln seconds</source>
        <translation>
            <numerusform>Verrouiller maintenant · Verrouillage auto. après %Ln seconde</numerusform>
            <numerusform>Verrouiller maintenant · Verrouillage auto. après %Ln secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the license&apos;s name.</extracomment>
        <translation>Supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>lower case</source>
        <extracomment>Answer &quot;as written&quot; where a field&apos;s title keeps its capitals inside &quot;Copy %1&quot;, else &quot;lower case&quot;.</extracomment>
        <translation>lower case</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>A field of a license that holds nothing.</extracomment>
        <translation>Non renseigné</translation>
    </message>
</context>
</TS>
