<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppCommandLine</name>
    <message>
        <source>start in the tray, without the main window (the login item)</source>
        <translation>im Infobereich starten, ohne das Hauptfenster (der Autostart-Eintrag)</translation>
    </message>
    <message>
        <source>show invented records in place of the vault</source>
        <translation>erfundene Einträge anstelle des Tresors zeigen</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Usage: vantorel [OPTION]...</source>
        <translation>Aufruf: vantorel [OPTION]...</translation>
    </message>
    <message>
        <source>Keeps software licence keys in a locked vault in the keyring.</source>
        <translation>Bewahrt Software-Lizenzschlüssel in einem verschlossenen Tresor im Schlüsselbund auf.</translation>
    </message>
    <message>
        <source>A second start shows the running instance&apos;s window.</source>
        <translation>Ein zweiter Start zeigt das Fenster der laufenden Instanz.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, are accepted too.</source>
        <translation>Die Optionen von Qt selbst, etwa -platform NAME, werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>The vault&apos;s command line is vantorel-cli. See vantorel(1).</source>
        <translation>Die Befehlszeile des Tresors ist vantorel-cli. Siehe vantorel(1).</translation>
    </message>
</context>
<context>
    <name>AppLockView</name>
    <message>
        <source>Vantorel Is Locked</source>
        <translation>Vantorel ist gesperrt</translation>
    </message>
    <message>
        <source>Use your login password to access your saved keys.</source>
        <translation>Geben Sie Ihr Anmeldepasswort ein, um auf Ihre gespeicherten Schlüssel zuzugreifen.</translation>
    </message>
    <message>
        <source>Authenticating…</source>
        <extracomment>Button: unlocks the vault (a verb); its label while the password is checked.</extracomment>
        <translation>Legitimierung …</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1: Is a symbolic link to a folder, not a regular file</source>
        <translation>%1: Ist eine symbolische Verknüpfung auf einen Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a device, not a regular file</source>
        <translation>%1: Ist eine symbolische Verknüpfung auf ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a device, not a regular file</source>
        <translation>%1: Ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a named pipe, not a regular file</source>
        <translation>%1: Ist eine symbolische Verknüpfung auf eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a named pipe, not a regular file</source>
        <translation>%1: Ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a socket, not a regular file</source>
        <translation>%1: Ist eine symbolische Verknüpfung auf einen Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a socket, not a regular file</source>
        <translation>%1: Ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a special file, not a regular file</source>
        <translation>%1: Ist eine symbolische Verknüpfung auf eine Spezialdatei, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a special file, not a regular file</source>
        <translation>%1: Ist eine Spezialdatei, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link of another user in a shared folder</source>
        <translation>%1: Ist eine symbolische Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner</translation>
    </message>
    <message>
        <source>%1: Is a symbolic link to a file that does not exist</source>
        <translation>%1: Ist eine symbolische Verknüpfung auf eine Datei, die es nicht gibt</translation>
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
        <translation>Wird geprüft …</translation>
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
        <translation>%1: unbekannte Option „%2“.</translation>
    </message>
    <message>
        <source>%1: --version takes no command.</source>
        <translation>%1: --version nimmt keinen Befehl an.</translation>
    </message>
    <message>
        <source>%1: say what to do.</source>
        <translation>%1: Geben Sie an, was zu tun ist.</translation>
    </message>
    <message>
        <source>%1: unknown command &quot;%2&quot;.</source>
        <translation>%1: unbekannter Befehl „%2“.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value.</source>
        <translation>„%1“ braucht einen Wert.</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;.</source>
        <translation>unerwartetes „%1“.</translation>
    </message>
    <message>
        <source>give one name or ID.</source>
        <translation>Geben Sie genau einen Namen oder eine ID an.</translation>
    </message>
    <message>
        <source>give one file.</source>
        <translation>Geben Sie genau eine Datei an.</translation>
    </message>
    <message>
        <source>give one text to search for.</source>
        <translation>Geben Sie genau einen Suchtext an.</translation>
    </message>
    <message>
        <source>give one command.</source>
        <translation>Geben Sie genau einen Befehl an.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>A command&apos;s arguments and options: %1 help COMMAND, or %1 COMMAND --help.</source>
        <translation>Argumente und Optionen eines Befehls: %1 help BEFEHL oder %1 BEFEHL --help.</translation>
    </message>
    <message>
        <source>The program&apos;s version: %1 --version.</source>
        <translation>Die Version des Programms: %1 --version.</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Diese Hilfe.</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>vantorel-cli: no license is named &quot;%1&quot;.</source>
        <translation>vantorel-cli: Keine Lizenz heißt „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>vantorel-cli: %Ln licenses are named &quot;%1&quot;; give one&apos;s ID:</source>
        <translation>
            <numerusform>vantorel-cli: %Ln Lizenz heißt „%1“; geben Sie die ID einer davon an:</numerusform>
            <numerusform>vantorel-cli: %Ln Lizenzen heißen „%1“; geben Sie die ID einer davon an:</numerusform>
        </translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The labels of one record&apos;s fields on the command line.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>License key:</source>
        <translation>Lizenzschlüssel:</translation>
    </message>
    <message>
        <source>Purchased:</source>
        <translation>Gekauft:</translation>
    </message>
    <message>
        <source>Renews:</source>
        <translation>Verlängerung:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Schlagwörter:</translation>
    </message>
    <message>
        <source>Favorite:</source>
        <translation>Favorit:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>(hidden)</source>
        <extracomment>In place of a license key that is not shown.</extracomment>
        <translation>(verborgen)</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The record is a favorite.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>vantorel-cli: copying needs a graphical session; there is no display.</source>
        <translation>vantorel-cli: Kopieren braucht eine grafische Sitzung; es gibt keine Anzeige.</translation>
    </message>
    <message>
        <source>vantorel-cli: &quot;%1&quot; has no license key.</source>
        <translation>vantorel-cli: „%1“ hat keinen Lizenzschlüssel.</translation>
    </message>
    <message>
        <source>vantorel-cli: the clipboard could not be reached.</source>
        <translation>vantorel-cli: Die Zwischenablage ist nicht erreichbar.</translation>
    </message>
    <message numerus="yes">
        <source>Copied. The clipboard is cleared in %Ln seconds.</source>
        <translation>
            <numerusform>Kopiert. Die Zwischenablage wird in %Ln Sekunde geleert.</numerusform>
            <numerusform>Kopiert. Die Zwischenablage wird in %Ln Sekunden geleert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Die Authentifizierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>License key (empty for none): </source>
        <translation>Lizenzschlüssel (leer für keinen): </translation>
    </message>
    <message>
        <source>vantorel-cli add: give the license a --name.</source>
        <translation>vantorel-cli add: Geben Sie der Lizenz einen --name.</translation>
    </message>
    <message>
        <source>vantorel-cli: columns kept as details, not recognised: %1</source>
        <translation>vantorel-cli: Nicht erkannte Spalten, als Details übernommen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln licenses to standard output, keys in plain text.</source>
        <translation>
            <numerusform>%Ln Lizenz in die Standardausgabe exportiert, Schlüssel im Klartext.</numerusform>
            <numerusform>%Ln Lizenzen in die Standardausgabe exportiert, Schlüssel im Klartext.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln licenses to %1. The file holds the keys in plain text.</source>
        <translation>
            <numerusform>%Ln Lizenz nach %1 exportiert. Die Datei enthält die Schlüssel im Klartext.</numerusform>
            <numerusform>%Ln Lizenzen nach %1 exportiert. Die Datei enthält die Schlüssel im Klartext.</numerusform>
        </translation>
    </message>
    <message>
        <source>Passphrase for the backup: </source>
        <translation>Passphrase für die Sicherung: </translation>
    </message>
    <message>
        <source>vantorel-cli: no passphrase was given; nothing was written.</source>
        <translation>vantorel-cli: Keine Passphrase angegeben; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The passphrase again: </source>
        <translation>Passphrase wiederholen: </translation>
    </message>
    <message>
        <source>vantorel-cli: the two passphrases differ; nothing was written.</source>
        <translation>vantorel-cli: Die beiden Passphrasen stimmen nicht überein; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>vantorel-cli: the passphrase was not repeated; nothing was written.</source>
        <translation>vantorel-cli: Die Passphrase wurde nicht wiederholt; nichts wurde geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %Ln licenses to %1.</source>
        <translation>
            <numerusform>%Ln Lizenz nach %1 gesichert.</numerusform>
            <numerusform>%Ln Lizenzen nach %1 gesichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Passphrase of the backup: </source>
        <translation>Passphrase der Sicherung: </translation>
    </message>
    <message>
        <source>vantorel-cli: no passphrase was given; nothing was changed.</source>
        <translation>vantorel-cli: Keine Passphrase angegeben; nichts wurde geändert.</translation>
    </message>
    <message numerus="yes">
        <source>The backup of %1 holds %Ln licenses.</source>
        <translation>
            <numerusform>Die Sicherung vom %1 enthält %Ln Lizenz.</numerusform>
            <numerusform>Die Sicherung vom %1 enthält %Ln Lizenzen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The vault now holds the backup&apos;s licenses.</source>
        <translation>Der Tresor enthält jetzt die Lizenzen der Sicherung.</translation>
    </message>
    <message numerus="yes">
        <source>Merged: the vault holds %Ln licenses.</source>
        <translation>
            <numerusform>Zusammengeführt: Der Tresor enthält %Ln Lizenz.</numerusform>
            <numerusform>Zusammengeführt: Der Tresor enthält %Ln Lizenzen.</numerusform>
        </translation>
    </message>
    <message>
        <source>vantorel-cli: the output could not be written: %1</source>
        <translation>vantorel-cli: Die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Reveal a license key</source>
        <translation>Einen Lizenzschlüssel anzeigen</translation>
    </message>
    <message>
        <source>Copy a license key</source>
        <translation>Einen Lizenzschlüssel kopieren</translation>
    </message>
    <message>
        <source>A CSV column, by its header, read as FIELD: %1.</source>
        <translation>Eine CSV-Spalte, benannt nach ihrer Überschrift, gelesen als FELD: %1.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln bytes)</source>
        <translation>
            <numerusform>%1 (%Ln Byte)</numerusform>
            <numerusform>%1 (%Ln Byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>vantorel-cli import: --map takes COLUMN=FIELD, FIELD one of %1; not &quot;%2&quot;.</source>
        <translation>vantorel-cli import: --map erwartet SPALTE=FELD, wobei FELD eines von %1 ist; nicht „%2“.</translation>
    </message>
    <message>
        <source>vantorel-cli import: the file has no column &quot;%1&quot;; its columns are: %2.</source>
        <translation>vantorel-cli import: Die Datei hat keine Spalte „%1“; ihre Spalten sind: %2.</translation>
    </message>
    <message>
        <source>vantorel-cli export: the format is csv, json or keepass-xml, not &quot;%1&quot;.</source>
        <translation>vantorel-cli export: Das Format ist csv, json oder keepass-xml, nicht „%1“.</translation>
    </message>
    <message>
        <source>The record&apos;s name (letter case aside) or its ID.</source>
        <translation>Der Name des Eintrags (ohne Rücksicht auf Groß- und Kleinschreibung) oder seine ID.</translation>
    </message>
    <message>
        <source>Every record, in the order the application&apos;s settings choose.</source>
        <translation>Alle Einträge, in der Reihenfolge aus den Einstellungen der Anwendung.</translation>
    </message>
    <message>
        <source>An array of records as JSON, for scripts.</source>
        <translation>Ein Array von Einträgen als JSON, für Skripte.</translation>
    </message>
    <message>
        <source>The records whose name, company, e-mail address, website, notes or tags contain the text.</source>
        <translation>Die Einträge, deren Name, Firma, E-Mail-Adresse, Website, Notizen oder Schlagwörter den Text enthalten.</translation>
    </message>
    <message>
        <source>What to look for, letter case aside.</source>
        <translation>Wonach gesucht wird, ohne Rücksicht auf Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>One record with all its fields but the key.</source>
        <translation>Ein Eintrag mit allen Feldern außer dem Schlüssel.</translation>
    </message>
    <message>
        <source>Also the license key, after the owner&apos;s password.</source>
        <translation>Auch den Lizenzschlüssel, nach dem Passwort des Besitzers.</translation>
    </message>
    <message>
        <source>The record as JSON, for scripts.</source>
        <translation>Der Eintrag als JSON, für Skripte.</translation>
    </message>
    <message>
        <source>The record&apos;s license key onto the clipboard, after the owner&apos;s password, for a while.</source>
        <translation>Den Lizenzschlüssel des Eintrags für eine Weile in die Zwischenablage, nach dem Passwort des Besitzers.</translation>
    </message>
    <message>
        <source>A new record; prints its ID.</source>
        <translation>Ein neuer Eintrag; gibt seine ID aus.</translation>
    </message>
    <message>
        <source>The application&apos;s name.</source>
        <translation>Der Name der Anwendung.</translation>
    </message>
    <message>
        <source>Who sold it.</source>
        <translation>Wer sie verkauft hat.</translation>
    </message>
    <message>
        <source>The account&apos;s e-mail address.</source>
        <translation>Die E-Mail-Adresse des Kontos.</translation>
    </message>
    <message>
        <source>The license key; - reads it from standard input. Left out on a terminal, it is asked for.</source>
        <translation>Der Lizenzschlüssel; - liest ihn von der Standardeingabe. Fehlt er an einem Terminal, wird danach gefragt.</translation>
    </message>
    <message>
        <source>The vendor&apos;s website.</source>
        <translation>Die Website des Herstellers.</translation>
    </message>
    <message>
        <source>Notes, line breaks kept.</source>
        <translation>Notizen, Zeilenumbrüche bleiben erhalten.</translation>
    </message>
    <message>
        <source>A tag, or several separated by commas.</source>
        <translation>Ein Schlagwort, oder mehrere durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Marks the record as a favorite.</source>
        <translation>Markiert den Eintrag als Favorit.</translation>
    </message>
    <message>
        <source>Records from a CSV file or a JSON export, added with one write; duplicates are skipped.</source>
        <translation>Einträge aus einer CSV-Datei oder einem JSON-Export, in einem Schreibvorgang hinzugefügt; Duplikate werden übersprungen.</translation>
    </message>
    <message>
        <source>The CSV or JSON file to read; - reads standard input.</source>
        <translation>Die zu lesende CSV- oder JSON-Datei; - liest die Standardeingabe.</translation>
    </message>
    <message>
        <source>Every record with its key in plain text, after the owner&apos;s password; readable by the owner only.</source>
        <translation>Alle Einträge mit ihrem Schlüssel im Klartext, nach dem Passwort des Besitzers; nur für den Besitzer lesbar.</translation>
    </message>
    <message>
        <source>The file to write, replaced whole; - writes standard output.</source>
        <translation>Die zu schreibende Datei, ganz ersetzt; - schreibt in die Standardausgabe.</translation>
    </message>
    <message>
        <source>The file&apos;s format; by default its extension says (.json, .xml, else CSV).</source>
        <translation>Das Format der Datei; ohne Angabe bestimmt es die Endung (.json, .xml, sonst CSV).</translation>
    </message>
    <message>
        <source>Every record and icon, encrypted with a passphrase typed twice, after the owner&apos;s password.</source>
        <translation>Alle Einträge und Symbole, verschlüsselt mit einer zweimal eingegebenen Passphrase, nach dem Passwort des Besitzers.</translation>
    </message>
    <message>
        <source>The backup file to write.</source>
        <translation>Die zu schreibende Sicherungsdatei.</translation>
    </message>
    <message>
        <source>A backup, after its passphrase, merged by record identity (the later change wins).</source>
        <translation>Eine Sicherung, nach ihrer Passphrase, nach Identität der Einträge zusammengeführt (die spätere Änderung gewinnt).</translation>
    </message>
    <message>
        <source>The backup file to read; - reads standard input.</source>
        <translation>Die zu lesende Sicherungsdatei; - liest die Standardeingabe.</translation>
    </message>
    <message>
        <source>The backup&apos;s records in place of every record.</source>
        <translation>Die Einträge der Sicherung anstelle aller Einträge.</translation>
    </message>
    <message>
        <source>What the commands do, or one command&apos;s arguments and options.</source>
        <translation>Was die Befehle tun, oder Argumente und Optionen eines Befehls.</translation>
    </message>
    <message>
        <source>The command to explain.</source>
        <translation>Der zu erklärende Befehl.</translation>
    </message>
</context>
<context>
    <name>ClipboardHolder</name>
    <message>
        <source>the clipboard holder %1 cannot be started: it is missing.</source>
        <translation>Der Zwischenablage-Halter %1 kann nicht gestartet werden: Er fehlt.</translation>
    </message>
    <message>
        <source>the clipboard holder %1 cannot be started: %2.</source>
        <translation>Der Zwischenablage-Halter %1 kann nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>the clipboard holder %1 cannot be started: it is not a regular file.</source>
        <translation>Der Zwischenablage-Halter %1 kann nicht gestartet werden: Er ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>the clipboard holder %1 cannot be started: it is not executable.</source>
        <translation>Der Zwischenablage-Halter %1 kann nicht gestartet werden: Er ist nicht ausführbar.</translation>
    </message>
</context>
<context>
    <name>ColumnMappingDialog</name>
    <message>
        <source>Choose the Columns</source>
        <translation>Spalten zuordnen</translation>
    </message>
    <message>
        <source>Some columns of this file are not known. Choose what each one holds; the first rows show what is in them.</source>
        <translation>Einige Spalten dieser Datei sind unbekannt. Wählen Sie, was jede enthält; die ersten Zeilen zeigen ihren Inhalt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Button: imports the file with the columns chosen.</extracomment>
        <translation>Importieren</translation>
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
            <numerusform>%Ln gespeichert</numerusform>
            <numerusform>%Ln gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Add license</source>
        <translation>Lizenz hinzufügen</translation>
    </message>
    <message>
        <source>Search apps, emails, tags</source>
        <translation>Apps, E-Mails, Schlagwörter</translation>
    </message>
    <message>
        <source>Search licenses</source>
        <translation>Lizenzen durchsuchen</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Renews soon</source>
        <translation>Wird bald verlängert</translation>
    </message>
    <message>
        <source>No license selected</source>
        <translation>Keine Lizenz ausgewählt</translation>
    </message>
    <message>
        <source>Add License</source>
        <translation>Lizenz hinzufügen</translation>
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
        <translation>Die Datei konnte nicht als CSV gelesen werden: %1 (Zeile %2).</translation>
    </message>
    <message>
        <source>The file is empty: it has no header line.</source>
        <translation>Die Datei ist leer: Sie hat keine Kopfzeile.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt</translation>
    </message>
</context>
<context>
    <name>DBusNotifications</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Type a date, such as 2019-03-15</source>
        <translation>Datum eingeben, etwa 2019-03-15</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Accessible name of a date text field.</extracomment>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>EditorSheet</name>
    <message>
        <source>Discard changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The changes you made to this license will be lost.</source>
        <translation>Ihre Änderungen an dieser Lizenz gehen verloren.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Button: throws the unsaved changes away.</extracomment>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>Detail name</source>
        <translation>Name des Details</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Placeholder of an extra field&apos;s name, such as &quot;Seats&quot;.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Detail value</source>
        <translation>Wert des Details</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Placeholder of an extra field&apos;s value.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Secret: shown masked</source>
        <extracomment>Tool tip of the lock beside an extra field: whether its value is masked.</extracomment>
        <translation>Geheim: wird verdeckt angezeigt</translation>
    </message>
    <message>
        <source>Mark as secret</source>
        <translation>Als geheim markieren</translation>
    </message>
    <message>
        <source>Move up (Alt+Up)</source>
        <translation>Nach oben (Alt+Hoch)</translation>
    </message>
    <message>
        <source>Move down (Alt+Down)</source>
        <translation>Nach unten (Alt+Runter)</translation>
    </message>
    <message>
        <source>Remove detail</source>
        <translation>Detail entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Icon</source>
        <extracomment>Editor section: the license&apos;s app icon.</extracomment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the license&apos;s icon.</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>App</source>
        <extracomment>Editor section: the application the license is for.</extracomment>
        <translation>App</translation>
    </message>
    <message>
        <source>App name</source>
        <translation>Name der App</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Account email</source>
        <translation>E-Mail des Kontos</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Schlagwörter, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>License</source>
        <extracomment>Editor section holding the license key.</extracomment>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>License key</source>
        <translation>Lizenzschlüssel</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Extra named fields of a license, such as &quot;Seats&quot;.</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>Add Detail</source>
        <translation>Detail hinzufügen</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Purchased</source>
        <extracomment>The date the license was bought.</extracomment>
        <translation>Gekauft</translation>
    </message>
    <message>
        <source>Renewal date</source>
        <translation>Verlängerungsdatum</translation>
    </message>
    <message>
        <source>Renews</source>
        <extracomment>Editor: the renewal date as read back, such as &quot;Renews Apr 25, 2024&quot;.</extracomment>
        <translation>Verlängert sich</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>Free text kept with a license.</extracomment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Remove file</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add File…</source>
        <translation>Datei hinzufügen …</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
</context>
<context>
    <name>IconFolder</name>
    <message>
        <source>%1 is larger than %2 MB, too large for an icon.</source>
        <translation>%1 ist größer als %2 MB, zu groß für ein Symbol.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; files are kept only in a real folder.</source>
        <translation>%1 ist eine symbolische Verknüpfung; Dateien werden nur in einem echten Ordner aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>IconStorage</name>
    <message>
        <source>The folder for application data could not be found.</source>
        <translation>Der Ordner für Anwendungsdaten wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no icon file name.</source>
        <translation>„%1“ ist kein Dateiname eines Symbols.</translation>
    </message>
</context>
<context>
    <name>KeychainError</name>
    <message>
        <source>Could not decode the saved license key.</source>
        <translation>Der gespeicherte Lizenzschlüssel konnte nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>The keyring did not give back the vault stored before; nothing was changed. Try again in a moment.</source>
        <translation>Der Schlüsselbund hat den zuvor gespeicherten Tresor nicht zurückgegeben; es wurde nichts geändert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The keyring returned status %1.</source>
        <translation>Der Schlüsselbund meldete den Status %1.</translation>
    </message>
</context>
<context>
    <name>LicenseCodec</name>
    <message>
        <source>The saved data is not valid JSON (%1).</source>
        <translation>Die gespeicherten Daten sind kein gültiges JSON (%1).</translation>
    </message>
    <message>
        <source>The saved record is not a JSON object.</source>
        <translation>Der gespeicherte Eintrag ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The saved vault is not a list of records.</source>
        <translation>Der gespeicherte Tresor ist keine Liste von Einträgen.</translation>
    </message>
    <message>
        <source>Record %1 of the saved vault is not a JSON object.</source>
        <translation>Eintrag %1 des gespeicherten Tresors ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The required member &quot;%1&quot; is missing.</source>
        <translation>Das erforderliche Element „%1“ fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text.</source>
        <translation>„%1“ ist kein Text.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of seconds.</source>
        <translation>„%1“ ist keine Anzahl von Sekunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of texts.</source>
        <translation>„%1“ ist keine Liste von Texten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false.</source>
        <translation>„%1“ ist weder true noch false.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of details.</source>
        <translation>„%1“ ist keine Liste von Details.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of files.</source>
        <translation>„%1“ ist keine Liste von Dateien.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid identifier.</source>
        <translation>„%1“ ist keine gültige Kennung.</translation>
    </message>
    <message>
        <source>Detail %1 of &quot;details&quot; is not an object.</source>
        <translation>Detail %1 von „details“ ist kein Objekt.</translation>
    </message>
    <message>
        <source>Detail %1 of &quot;details&quot; has no text &quot;%2&quot;.</source>
        <translation>Detail %1 von „details“ hat keinen Text „%2“.</translation>
    </message>
    <message>
        <source>Detail %1 of &quot;details&quot; has a &quot;secret&quot; that is neither true nor false.</source>
        <translation>Detail %1 von „details“ hat ein „secret“, das weder true noch false ist.</translation>
    </message>
    <message>
        <source>File %1 of &quot;files&quot; is not an object.</source>
        <translation>Datei %1 von „files“ ist kein Objekt.</translation>
    </message>
    <message>
        <source>File %1 of &quot;files&quot; has no identity &quot;id&quot;.</source>
        <translation>Datei %1 von „files“ hat keine Kennung „id“.</translation>
    </message>
    <message>
        <source>File %1 of &quot;files&quot; has no text &quot;%2&quot;.</source>
        <translation>Datei %1 von „files“ hat keinen Text „%2“.</translation>
    </message>
    <message>
        <source>File %1 of &quot;files&quot; has no whole number of bytes &quot;size&quot;.</source>
        <translation>Datei %1 von „files“ hat keine ganze Anzahl von Bytes „size“.</translation>
    </message>
    <message>
        <source>The saved record could not be read. %1</source>
        <translation>Der gespeicherte Eintrag konnte nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>Record %1 of the saved vault could not be read. %2</source>
        <translation>Eintrag %1 des gespeicherten Tresors konnte nicht gelesen werden. %2</translation>
    </message>
</context>
<context>
    <name>LicenseDetailView</name>
    <message>
        <source>Pinned</source>
        <extracomment>Button: pins the license to the top of the list; &quot;Pinned&quot; once it is.</extracomment>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Pin</source>
        <extracomment>Accessible name of the button that pins the license to the top of the list (a verb).</extracomment>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Button: opens the license in the editor.</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: deletes the license.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>Lizenzschlüssel</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Button: shows the masked value, or masks it again.</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Button: copies the value to the clipboard; &quot;Copied&quot; for a moment afterwards.</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Email</source>
        <extracomment>The email address of the account the license belongs to.</extracomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Purchased</source>
        <extracomment>The date the license was bought.</extracomment>
        <translation>Gekauft</translation>
    </message>
    <message>
        <source>Renewal</source>
        <extracomment>Detail pane: the date the license is renewed.</extracomment>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <source>Updated</source>
        <extracomment>The date the record was last changed.</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Details</source>
        <extracomment>Extra named fields of a license, such as &quot;Seats&quot;.</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>Free text kept with a license.</extracomment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>This license entry will be permanently removed.</source>
        <translation>Dieser Lizenzeintrag wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern …</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 speichern</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
</context>
<context>
    <name>LicenseExport</name>
    <message>
        <source>The files kept with the licenses are left out of the export; a backup carries them.</source>
        <translation>Die bei den Lizenzen aufbewahrten Dateien sind nicht im Export enthalten; eine Sicherung enthält sie.</translation>
    </message>
</context>
<context>
    <name>LicenseFileStore</name>
    <message>
        <source>%1 is a symbolic link; choose the file it points to.</source>
        <translation>%1 ist eine symbolische Verknüpfung; wählen Sie die Datei, auf die sie verweist.</translation>
    </message>
    <message>
        <source>The folder for application data could not be found.</source>
        <translation>Der Ordner für Anwendungsdaten wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 does not fit: the files of a vault can take %2 MiB together, and %3 MiB are taken.</source>
        <translation>%1 passt nicht: Die Dateien eines Tresors dürfen zusammen %2 MiB belegen, und %3 MiB sind bereits belegt.</translation>
    </message>
    <message>
        <source>The encryption library could not be started.</source>
        <translation>Die Verschlüsselungsbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing from %2.</source>
        <translation>Die Datei „%1“ fehlt in %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged or was changed, and cannot be opened.</source>
        <translation>Die Datei „%1“ ist beschädigt oder wurde verändert und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a license file can be.</source>
        <translation>%1 ist größer als %2 MiB, die Höchstgröße einer Lizenzdatei.</translation>
    </message>
</context>
<context>
    <name>LicenseImport</name>
    <message>
        <source>record ID %1 is not an identifier</source>
        <translation>Eintrags-ID %1 ist keine Kennung</translation>
    </message>
    <message>
        <source>favorite mark &quot;%1&quot; is neither yes nor no</source>
        <translation>Favoritenmarkierung „%1“ ist weder ja noch nein</translation>
    </message>
    <message>
        <source>date %1 is not a date</source>
        <translation>Datum %1 ist kein Datum</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 Felder, wo die Kopfzeile %2 hat</translation>
    </message>
    <message numerus="yes">
        <source>Imported %Ln licenses.</source>
        <translation>
            <numerusform>%Ln Lizenz importiert.</numerusform>
            <numerusform>%Ln Lizenzen importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept as details: %1.</source>
        <extracomment>%1 lists the columns whose values became details of each license.</extracomment>
        <translation>Als Details übernommen: %1.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <extracomment>%1 lists the columns that held data but were not imported.</extracomment>
        <translation>Ausgelassen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more</source>
        <extracomment>Rows with errors beyond those listed.</extracomment>
        <translation>
            <numerusform>%Ln weitere</numerusform>
            <numerusform>%Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows with errors (%1)</source>
        <extracomment>Rows of the file that were skipped; %1 lists where and why.</extracomment>
        <translation>
            <numerusform>%Ln fehlerhafte Zeile (%1)</numerusform>
            <numerusform>%Ln fehlerhafte Zeilen (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln duplicates and %1.</source>
        <extracomment>%1 is the rows with errors, as in &quot;2 rows with errors (line 4: …)&quot;.</extracomment>
        <translation>
            <numerusform>Übersprungen: %Ln Duplikat und %1.</numerusform>
            <numerusform>Übersprungen: %Ln Duplikate und %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln duplicates.</source>
        <translation>
            <numerusform>%Ln Duplikat übersprungen.</numerusform>
            <numerusform>%Ln Duplikate übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1.</source>
        <extracomment>%1 is the rows with errors, as in &quot;2 rows with errors (line 4: …)&quot;.</extracomment>
        <translation>Übersprungen: %1.</translation>
    </message>
    <message>
        <source>The file could not be read as JSON: %1 (at byte %2).</source>
        <translation>Die Datei konnte nicht als JSON gelesen werden: %1 (bei Byte %2).</translation>
    </message>
    <message>
        <source>the details are not a list of details</source>
        <translation>die Details sind keine Liste von Details</translation>
    </message>
    <message>
        <source>This Bitwarden export is encrypted. Export the vault again as &quot;.json&quot; (not &quot;.json (Encrypted)&quot;) and import that file.</source>
        <translation>Dieser Bitwarden-Export ist verschlüsselt. Exportieren Sie den Tresor erneut als „.json“ (nicht „.json (Encrypted)“) und importieren Sie diese Datei.</translation>
    </message>
    <message>
        <source>The JSON file is no export this app reads: it is neither Vantorel&apos;s own nor one of Bitwarden, Proton Pass, Enpass or 1Password.</source>
        <translation>Die JSON-Datei ist kein Export, den diese Anwendung liest: Sie stammt weder von Vantorel noch von Bitwarden, Proton Pass, Enpass oder 1Password.</translation>
    </message>
    <message>
        <source>The file could not be read as a KeePass XML export: %1.</source>
        <translation>Die Datei konnte nicht als KeePass-XML-Export gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file could not be read as a KeePass XML export: it declares a DTD, which an export never does.</source>
        <translation>Die Datei konnte nicht als KeePass-XML-Export gelesen werden: Sie deklariert eine DTD, was ein Export nie tut.</translation>
    </message>
    <message>
        <source>The 1Password export&apos;s data could not be read as JSON: %1.</source>
        <translation>Die Daten des 1Password-Exports konnten nicht als JSON gelesen werden: %1.</translation>
    </message>
    <message>
        <source>This Proton Pass export is encrypted with PGP. Export again without encryption and import that file.</source>
        <translation>Dieser Proton-Pass-Export ist mit PGP verschlüsselt. Exportieren Sie erneut ohne Verschlüsselung und importieren Sie diese Datei.</translation>
    </message>
    <message>
        <source>The file could not be read as a KeePass XML export: it is XML, but no KeePass export.</source>
        <translation>Die Datei konnte nicht als KeePass-XML-Export gelesen werden: Sie ist XML, aber kein KeePass-Export.</translation>
    </message>
</context>
<context>
    <name>LicenseItem</name>
    <message>
        <source>Untitled app</source>
        <translation>Unbenannte App</translation>
    </message>
</context>
<context>
    <name>LicenseJson</name>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is not a text.</source>
        <translation>Lizenz %1 der Datei: „%2“ ist kein Text.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is neither true nor false.</source>
        <translation>Lizenz %1 der Datei: „%2“ ist weder true noch false.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is not an ISO 8601 date.</source>
        <translation>Lizenz %1 der Datei: „%2“ ist kein ISO-8601-Datum.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is not a list of texts.</source>
        <translation>Lizenz %1 der Datei: „%2“ ist keine Liste von Texten.</translation>
    </message>
    <message>
        <source>License %1 of the file: %2</source>
        <translation>Lizenz %1 der Datei: %2</translation>
    </message>
    <message>
        <source>&quot;details&quot; is not a list of details.</source>
        <translation>„details“ ist keine Liste von Details.</translation>
    </message>
    <message>
        <source>Detail %1 of &quot;details&quot; is not an object of a name, a value and a secret flag.</source>
        <translation>Detail %1 von „details“ ist kein Objekt aus einem Namen, einem Wert und einer Geheim-Markierung.</translation>
    </message>
    <message>
        <source>The file&apos;s JSON schema %1 is not one this version reads (it reads schema %2); a newer version of the app wrote it.</source>
        <translation>Das JSON-Schema %1 der Datei kann diese Version nicht lesen (sie liest Schema %2); eine neuere Version der Anwendung hat sie geschrieben.</translation>
    </message>
    <message>
        <source>The file&apos;s &quot;licenses&quot; member is not a list of licenses.</source>
        <translation>Das Element „licenses“ der Datei ist keine Liste von Lizenzen.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; holds something other than a license.</source>
        <translation>Lizenz %1 der Datei: „%2“ enthält etwas anderes als eine Lizenz.</translation>
    </message>
    <message>
        <source>License %1 of the file: &quot;%2&quot; is not an identifier.</source>
        <translation>Lizenz %1 der Datei: „%2“ ist keine Kennung.</translation>
    </message>
</context>
<context>
    <name>LicensePresentation</name>
    <message>
        <source>No key saved</source>
        <translation>Kein Schlüssel gespeichert</translation>
    </message>
    <message>
        <source>No company saved</source>
        <translation>Keine Firma gespeichert</translation>
    </message>
</context>
<context>
    <name>LicenseSidebarRow</name>
    <message>
        <source>Favorite</source>
        <extracomment>Tool tip of the star on a pinned license.</extracomment>
        <translation>Favorit</translation>
    </message>
</context>
<context>
    <name>LocalOnlyNetworkAccess</name>
    <message>
        <source>%1 is not on this computer, and Vantorel loads nothing from the network.</source>
        <translation>%1 liegt nicht auf diesem Computer, und Vantorel lädt nichts aus dem Netzwerk.</translation>
    </message>
</context>
<context>
    <name>MainMenuButton</name>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Menu item: locks the vault now (a verb).</extracomment>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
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
        <translation>Es wurde kein Systemabschnitt der Kontrollleiste gefunden, daher wird Vantorel beim Schließen dieses Fensters beendet. Einstellungen, Sperren und Beenden finden Sie im Hauptmenü.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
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
        <translation>Es gibt keinen privaten Ordner, aus dem die Datei geöffnet werden kann.</translation>
    </message>
</context>
<context>
    <name>PamConversation</name>
    <message>
        <source>No account was found for the user ID %1.</source>
        <translation>Für die Benutzerkennung %1 wurde kein Konto gefunden.</translation>
    </message>
    <message>
        <source>This authentication has already been started.</source>
        <translation>Diese Authentifizierung wurde bereits gestartet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The authentication could not be started.</source>
        <translation>Die Authentifizierung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No account was found for the user &quot;%1&quot;.</source>
        <translation>Für den Benutzer „%1“ wurde kein Konto gefunden.</translation>
    </message>
    <message>
        <source>Authentication was canceled.</source>
        <translation>Die Legitimierung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>PassphraseDialog</name>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Passphrase again</source>
        <translation>Passphrase wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PassphraseField</name>
    <message>
        <source>Choose a passphrase.</source>
        <translation>Wählen Sie eine Passphrase.</translation>
    </message>
    <message>
        <source>The two passphrases differ.</source>
        <translation>Die beiden Passphrasen stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>&quot;%1&quot; could not be read: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a folder, not a regular file.</source>
        <translation>„%1“ konnte nicht gelesen werden: Es ist ein Ordner, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a device, not a regular file.</source>
        <translation>„%1“ konnte nicht gelesen werden: Es ist ein Gerät, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a named pipe, not a regular file.</source>
        <translation>„%1“ konnte nicht gelesen werden: Es ist eine benannte Pipe, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a socket, not a regular file.</source>
        <translation>„%1“ konnte nicht gelesen werden: Es ist ein Socket, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is a special file, not a regular file.</source>
        <translation>„%1“ konnte nicht gelesen werden: Es ist eine Spezialdatei, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: it is %2 MiB, more than the %3 MiB read at most.</source>
        <translation>„%1“ konnte nicht gelesen werden: Die Datei ist %2 MiB groß, mehr als die höchstens gelesenen %3 MiB.</translation>
    </message>
</context>
<context>
    <name>RenewalOutlook</name>
    <message>
        <source>today</source>
        <extracomment>When a license renews, as a hint beside it.</extracomment>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <translation>
            <numerusform>in %Ln Tag</numerusform>
            <numerusform>in %Ln Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>vor %Ln Tag</numerusform>
            <numerusform>vor %Ln Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln months</source>
        <translation>
            <numerusform>in %Ln Monat</numerusform>
            <numerusform>in %Ln Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months ago</source>
        <translation>
            <numerusform>vor %Ln Monat</numerusform>
            <numerusform>vor %Ln Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln years</source>
        <translation>
            <numerusform>in %Ln Jahr</numerusform>
            <numerusform>in %Ln Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years ago</source>
        <translation>
            <numerusform>vor %Ln Jahr</numerusform>
            <numerusform>vor %Ln Jahren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenewsSoonMark</name>
    <message>
        <source>Renews soon</source>
        <translation>Wird bald verlängert</translation>
    </message>
</context>
<context>
    <name>RestoreChoiceDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace…</source>
        <extracomment>Restore: replaces every saved license by the backup&apos;s.</extracomment>
        <translation>Ersetzen …</translation>
    </message>
    <message>
        <source>Merge</source>
        <extracomment>Restore: adds the backup&apos;s licenses to the ones already saved.</extracomment>
        <translation>Zusammenführen</translation>
    </message>
</context>
<context>
    <name>SecretDetailRow</name>
    <message>
        <source>Hide</source>
        <extracomment>Button: shows the masked value, or masks it again.</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Button: copies the value to the clipboard; &quot;Copied&quot; for a moment afterwards.</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>SettingsChoices</name>
    <message>
        <source>Favorites First</source>
        <extracomment>How the list of licenses is sorted.</extracomment>
        <translation>Favoriten zuerst</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>sort order</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Renewal Date</source>
        <comment>sort order</comment>
        <translation>Verlängerungsdatum</translation>
    </message>
    <message>
        <source>System</source>
        <comment>appearance</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance</comment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance</comment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <comment>accent color</comment>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>accent color</comment>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>accent color</comment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>accent color</comment>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Pink</source>
        <comment>accent color</comment>
        <translation>Rosa</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Default sorting</source>
        <translation>Standardsortierung</translation>
    </message>
    <message>
        <source>Remind me before renewals</source>
        <translation>Vor Verlängerungen erinnern</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Auto-lock</source>
        <extracomment>Setting: how long the app waits unused before it locks.</extracomment>
        <translation>Automatisch sperren</translation>
    </message>
    <message>
        <source>Clear copied keys</source>
        <extracomment>Setting: how long before a copied key is removed from the clipboard.</extracomment>
        <translation>Kopierte Schlüssel löschen</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Bei Ruhezustand oder Bildschirmsperre sperren</translation>
    </message>
    <message>
        <source>Authenticate before revealing a key</source>
        <translation>Vor dem Anzeigen eines Schlüssels legitimieren</translation>
    </message>
    <message>
        <source>Lock Now</source>
        <translation>Jetzt sperren</translation>
    </message>
    <message>
        <source>Clear Clipboard Now</source>
        <translation>Zwischenablage jetzt leeren</translation>
    </message>
    <message>
        <source>Appearance</source>
        <extracomment>Settings: the section, and its light or dark choice.</extracomment>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Settings section: import, export, backup and restore.</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Licenses in a CSV or JSON file</source>
        <translation>Lizenzen in einer CSV- oder JSON-Datei</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>Button: exports the licenses to a file.</extracomment>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Renewal dates for your calendar</source>
        <translation>Verlängerungstermine für Ihren Kalender</translation>
    </message>
    <message>
        <source>Export Renewals…</source>
        <translation>Verlängerungen exportieren …</translation>
    </message>
    <message>
        <source>Encrypted backup</source>
        <translation>Verschlüsselte Sicherung</translation>
    </message>
    <message>
        <source>Back Up…</source>
        <translation>Sichern …</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen …</translation>
    </message>
    <message>
        <source>Unlock Vantorel to import, export, back up or restore.</source>
        <translation>Entsperren Sie Vantorel, um zu importieren, zu exportieren, zu sichern oder wiederherzustellen.</translation>
    </message>
    <message>
        <source>Unlock…</source>
        <translation>Entsperren …</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Vantorel Settings</source>
        <translation>Vantorel-Einstellungen</translation>
    </message>
</context>
<context>
    <name>StandardInput</name>
    <message>
        <source>Standard input could not be read: %1.</source>
        <translation>Die Standardeingabe konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Standard input holds more than the %1 MiB read at most.</source>
        <translation>Die Standardeingabe enthält mehr als die höchstens gelesenen %1 MiB.</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <source>Launch at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Search licenses</source>
        <translation>Lizenzen durchsuchen</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit Vantorel</source>
        <translation>Vantorel beenden</translation>
    </message>
    <message>
        <source>License Keys Are Locked</source>
        <translation>Lizenzschlüssel sind gesperrt</translation>
    </message>
    <message>
        <source>Authenticating…</source>
        <extracomment>Button: unlocks the vault (a verb); its label while the password is checked.</extracomment>
        <translation>Legitimierung …</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>TrayPanelRow</name>
    <message>
        <source>Renews soon</source>
        <translation>Wird bald verlängert</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Pin to favorites</source>
        <translation>An Favoriten anheften</translation>
    </message>
    <message>
        <source>Hide license key</source>
        <translation>Lizenzschlüssel verbergen</translation>
    </message>
    <message>
        <source>Reveal license key</source>
        <translation>Lizenzschlüssel anzeigen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy license key</source>
        <translation>Lizenzschlüssel kopieren</translation>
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
        <translation>Vantorel-Schnellzugriff</translation>
    </message>
</context>
<context>
    <name>VaultBackup</name>
    <message>
        <source>The passphrase is wrong, or the backup file was changed.</source>
        <translation>Die Passphrase ist falsch, oder die Sicherungsdatei wurde verändert.</translation>
    </message>
    <message>
        <source>The backup file is incomplete or damaged.</source>
        <translation>Die Sicherungsdatei ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>This file is not a Vantorel backup.</source>
        <translation>Diese Datei ist keine Vantorel-Sicherung.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Vantorel.</source>
        <translation>Diese Sicherung wurde von einer neueren Version von Vantorel erstellt.</translation>
    </message>
    <message>
        <source>The encryption library could not be started.</source>
        <translation>Die Verschlüsselungsbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Choose a passphrase.</source>
        <translation>Wählen Sie eine Passphrase.</translation>
    </message>
    <message>
        <source>The backup&apos;s key cost is outside the range a backup may use.</source>
        <translation>Der Schlüsselaufwand der Sicherung liegt außerhalb des für Sicherungen erlaubten Bereichs.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect the backup with its passphrase.</source>
        <translation>Es ist nicht genug Arbeitsspeicher frei, um die Sicherung mit ihrer Passphrase zu schützen.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the backup.</source>
        <translation>Es ist nicht genug Arbeitsspeicher frei, um die Sicherung zu öffnen.</translation>
    </message>
    <message>
        <source>This backup asks more of the computer than any Vantorel backup does (passes %1, memory %2; at most %3 and %4 are allowed), so its key is not derived: it was not made by Vantorel, or was changed.</source>
        <translation>Diese Sicherung verlangt mehr vom Rechner als jede Vantorel-Sicherung (Durchläufe %1, Speicher %2; erlaubt sind höchstens %3 und %4), daher wird ihr Schlüssel nicht abgeleitet: Sie wurde nicht von Vantorel erstellt oder wurde verändert.</translation>
    </message>
    <message>
        <source>An icon&apos;s file name could not be backed up: &quot;%1&quot;.</source>
        <translation>Der Dateiname eines Symbols konnte nicht gesichert werden: „%1“.</translation>
    </message>
</context>
<context>
    <name>VaultDataActions</name>
    <message>
        <source>Back Up Licenses</source>
        <translation>Lizenzen sichern</translation>
    </message>
    <message>
        <source>Choose a passphrase for the backup. It opens with this passphrase alone, on any computer: without it nothing can be restored.</source>
        <translation>Wählen Sie eine Passphrase für die Sicherung. Sie lässt sich auf jedem Rechner allein mit dieser Passphrase öffnen: Ohne sie kann nichts wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Type the passphrase the backup was made with.</source>
        <translation>Geben Sie die Passphrase ein, mit der die Sicherung erstellt wurde.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the chosen backup file with the passphrase typed.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Vantorel Licenses.csv</source>
        <extracomment>The name suggested for an exported file; keep the &quot;.csv&quot;.</extracomment>
        <translation>Vantorel-Lizenzen.csv</translation>
    </message>
    <message>
        <source>Vantorel Renewals.ics</source>
        <extracomment>The name suggested for the calendar file of renewals; keep the &quot;.ics&quot;.</extracomment>
        <translation>Vantorel-Verlängerungen.ics</translation>
    </message>
    <message>
        <source>Import Licenses</source>
        <translation>Lizenzen importieren</translation>
    </message>
    <message>
        <source>Export Licenses</source>
        <translation>Lizenzen exportieren</translation>
    </message>
    <message>
        <source>Export Renewals</source>
        <translation>Verlängerungen exportieren</translation>
    </message>
    <message>
        <source>Export License Keys in Plain Text?</source>
        <translation>Lizenzschlüssel im Klartext exportieren?</translation>
    </message>
    <message>
        <source>The file will hold every license key unencrypted: anyone who can read it can use them. You will be asked for your password first.</source>
        <translation>Die Datei enthält alle Lizenzschlüssel unverschlüsselt: Wer sie lesen kann, kann die Schlüssel verwenden. Zuvor werden Sie nach Ihrem Passwort gefragt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>Button: exports the licenses to a file.</extracomment>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Replace Every License?</source>
        <translation>Alle Lizenzen ersetzen?</translation>
    </message>
    <message>
        <source>Every license in the vault now is removed and the backup&apos;s take their place. This cannot be undone.</source>
        <translation>Alle Lizenzen im Tresor werden entfernt und durch die der Sicherung ersetzt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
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
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: Der Entpacker ist nicht gestartet.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: a compressed file is damaged or larger than it declares.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: Eine komprimierte Datei ist beschädigt oder größer als angegeben.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: it has no central directory.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: Sie hat kein zentrales Verzeichnis.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: its central directory is damaged.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: Ihr zentrales Verzeichnis ist beschädigt.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 is encrypted.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: %1 ist verschlüsselt.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 is stored in the 64-bit form, which no export needs.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: %1 ist in der 64-Bit-Form gespeichert, die kein Export braucht.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 would unpack to more than %2 MiB.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: %1 würde entpackt mehr als %2 MiB belegen.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: the header of %1 is damaged.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: Der Kopf von %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 ends past the end of the archive.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: %1 endet hinter dem Ende des Archivs.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: the sizes of %1 disagree.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: Die Größenangaben von %1 widersprechen sich.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: %1 is compressed in a way other than deflate.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: %1 ist anders als mit Deflate komprimiert.</translation>
    </message>
    <message>
        <source>The file could not be read as a zip archive: it holds no %1.</source>
        <translation>Die Datei konnte nicht als ZIP-Archiv gelesen werden: Sie enthält kein %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message numerus="yes">
        <source>Vantorel is already running but did not answer within %Ln seconds; end that process or try again.</source>
        <translation>
            <numerusform>Vantorel läuft bereits, hat aber nicht innerhalb von %Ln Sekunde geantwortet; beenden Sie diesen Prozess oder versuchen Sie es erneut.</numerusform>
            <numerusform>Vantorel läuft bereits, hat aber nicht innerhalb von %Ln Sekunden geantwortet; beenden Sie diesen Prozess oder versuchen Sie es erneut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::AuthenticationManager</name>
    <message>
        <source>Keep Locked</source>
        <translation>Gesperrt lassen</translation>
    </message>
    <message>
        <source>Unlock your saved license keys</source>
        <translation>Ihre gespeicherten Lizenzschlüssel entsperren</translation>
    </message>
    <message>
        <source>Reveal this license key</source>
        <translation>Diesen Lizenzschlüssel anzeigen</translation>
    </message>
    <message>
        <source>Export your license keys</source>
        <translation>Ihre Lizenzschlüssel exportieren</translation>
    </message>
    <message>
        <source>Back up your license keys</source>
        <translation>Ihre Lizenzschlüssel sichern</translation>
    </message>
    <message>
        <source>Authentication with your login password is unavailable.</source>
        <translation>Die Authentifizierung mit Ihrem Anmeldepasswort ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>vantorel::BackupFlow</name>
    <message>
        <source>Encrypting the backup…</source>
        <translation>Sicherung wird verschlüsselt …</translation>
    </message>
    <message>
        <source>Back Up Failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sichern</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %Ln licenses to &quot;%1&quot;. Keep the passphrase: the backup opens with it alone.</source>
        <translation>
            <numerusform>%Ln Lizenz nach „%1“ gesichert. Bewahren Sie die Passphrase auf: Nur mit ihr lässt sich die Sicherung öffnen.</numerusform>
            <numerusform>%Ln Lizenzen nach „%1“ gesichert. Bewahren Sie die Passphrase auf: Nur mit ihr lässt sich die Sicherung öffnen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantorel Backup %1.vtbackup</source>
        <comment>a file name</comment>
        <translation>Vantorel-Sicherung %1.vtbackup</translation>
    </message>
    <message>
        <source>Vantorel backup (*.vtbackup)</source>
        <translation>Vantorel-Sicherung (*.vtbackup)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>vantorel::ColumnMappingText</name>
    <message>
        <source>Field of column</source>
        <translation>Feld der Spalte</translation>
    </message>
</context>
<context>
    <name>vantorel::ExportFlow</name>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert …</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln licenses to &quot;%1&quot;. The file holds the keys in plain text: keep it somewhere safe, or delete it once it has served.</source>
        <translation>
            <numerusform>%Ln Lizenz nach „%1“ exportiert. Die Datei enthält die Schlüssel im Klartext: Bewahren Sie sie sicher auf oder löschen Sie sie, sobald sie ihren Zweck erfüllt hat.</numerusform>
            <numerusform>%Ln Lizenzen nach „%1“ exportiert. Die Datei enthält die Schlüssel im Klartext: Bewahren Sie sie sicher auf oder löschen Sie sie, sobald sie ihren Zweck erfüllt hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>KeePass 2 XML file (*.xml)</source>
        <translation>KeePass-2-XML-Datei (*.xml)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>JSON file (*.json)</source>
        <translation>JSON-Datei (*.json)</translation>
    </message>
</context>
<context>
    <name>vantorel::ImportFlow</name>
    <message>
        <source>Reading the file…</source>
        <translation>Datei wird gelesen …</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Choose the column that holds the names.</source>
        <translation>Wählen Sie die Spalte, die die Namen enthält.</translation>
    </message>
    <message>
        <source>Licenses (*.csv *.json *.xml *.1pux *.vtbackup *.CSV *.JSON *.XML *.1PUX)</source>
        <translation>Lizenzen (*.csv *.json *.xml *.1pux *.vtbackup *.CSV *.JSON *.XML *.1PUX)</translation>
    </message>
    <message>
        <source>CSV file (*.csv *.CSV)</source>
        <translation>CSV-Datei (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>JSON file (*.json *.JSON)</source>
        <translation>JSON-Datei (*.json *.JSON)</translation>
    </message>
    <message>
        <source>KeePass XML (*.xml *.XML)</source>
        <translation>KeePass-XML (*.xml *.XML)</translation>
    </message>
    <message>
        <source>1Password export (*.1pux *.1PUX)</source>
        <translation>1Password-Export (*.1pux *.1PUX)</translation>
    </message>
    <message>
        <source>Vantorel backup (*.vtbackup)</source>
        <translation>Vantorel-Sicherung (*.vtbackup)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>Keep as a detail</source>
        <translation>Als Detail behalten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>License key</source>
        <translation>Lizenzschlüssel</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Renewal date</source>
        <translation>Verlängerungsdatum</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Group (as a tag)</source>
        <translation>Gruppe (als Schlagwort)</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Record ID</source>
        <translation>Eintrags-ID</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Fields, one &quot;name: value&quot; a line</source>
        <translation>Felder, je Zeile ein „Name: Wert“</translation>
    </message>
</context>
<context>
    <name>vantorel::LaunchAtLoginManager</name>
    <message>
        <source>Allow Vantorel in your desktop&apos;s startup applications settings.</source>
        <translation>Erlauben Sie Vantorel in den Autostart-Einstellungen Ihrer Arbeitsumgebung.</translation>
    </message>
</context>
<context>
    <name>vantorel::LicenseEditor</name>
    <message>
        <source>New License</source>
        <translation>Neue Lizenz</translation>
    </message>
    <message>
        <source>Edit License</source>
        <translation>Lizenz bearbeiten</translation>
    </message>
    <message>
        <source>Custom icon saved</source>
        <translation>Eigenes Symbol gespeichert</translation>
    </message>
    <message>
        <source>Default initials icon</source>
        <translation>Standardsymbol mit Initialen</translation>
    </message>
    <message>
        <source>Licensed To</source>
        <translation>Lizenziert für</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Arbeitsplätze</translation>
    </message>
    <message>
        <source>Registration E-mail</source>
        <translation>Registrierungs-E-Mail</translation>
    </message>
    <message>
        <source>Download Link</source>
        <translation>Download-Link</translation>
    </message>
    <message>
        <source>Icon images (*.png *.jpg *.jpeg *.heic *.heif *.icns *.tif *.tiff *.PNG *.JPG *.JPEG *.HEIC *.HEIF *.ICNS *.TIF *.TIFF)</source>
        <translation>Symbolbilder (*.png *.jpg *.jpeg *.heic *.heif *.icns *.tif *.tiff *.PNG *.JPG *.JPEG *.HEIC *.HEIF *.ICNS *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>PNG image (*.png *.PNG)</source>
        <translation>PNG-Bild (*.png *.PNG)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg *.JPG *.JPEG)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg *.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>HEIC image (*.heic *.heif *.HEIC *.HEIF)</source>
        <translation>HEIC-Bild (*.heic *.heif *.HEIC *.HEIF)</translation>
    </message>
    <message>
        <source>ICNS image (*.icns *.ICNS)</source>
        <translation>ICNS-Bild (*.icns *.ICNS)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff *.TIF *.TIFF)</source>
        <translation>TIFF-Bild (*.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
</context>
<context>
    <name>vantorel::LicenseFileActions</name>
    <message>
        <source>No application could open &quot;%1&quot;.</source>
        <translation>Keine Anwendung konnte „%1“ öffnen.</translation>
    </message>
</context>
<context>
    <name>vantorel::LicenseStore</name>
    <message>
        <source>Your vault could not be opened securely. %1</source>
        <translation>Ihr Tresor konnte nicht sicher geöffnet werden. %1</translation>
    </message>
</context>
<context>
    <name>vantorel::QmlAuthenticationPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password for %1</source>
        <translation>Passwort für %1</translation>
    </message>
</context>
<context>
    <name>vantorel::RenewalReminders</name>
    <message numerus="yes">
        <source>%1 and %Ln more.</source>
        <extracomment>%1 is a list of application names; the count is of those left unnamed.</extracomment>
        <translation>
            <numerusform>%1 und %Ln weitere.</numerusform>
            <numerusform>%1 und %Ln weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew today</source>
        <translation>
            <numerusform>%Ln Lizenz wird heute verlängert</numerusform>
            <numerusform>%Ln Lizenzen werden heute verlängert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew tomorrow</source>
        <translation>
            <numerusform>%Ln Lizenz wird morgen verlängert</numerusform>
            <numerusform>%Ln Lizenzen werden morgen verlängert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew this week</source>
        <translation>
            <numerusform>%Ln Lizenz wird diese Woche verlängert</numerusform>
            <numerusform>%Ln Lizenzen werden diese Woche verlängert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew within %1 weeks</source>
        <translation>
            <numerusform>%Ln Lizenz wird innerhalb von %1 Wochen verlängert</numerusform>
            <numerusform>%Ln Lizenzen werden innerhalb von %1 Wochen verlängert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew within %1 days</source>
        <translation>
            <numerusform>%Ln Lizenz wird innerhalb von %1 Tagen verlängert</numerusform>
            <numerusform>%Ln Lizenzen werden innerhalb von %1 Tagen verlängert</numerusform>
        </translation>
    </message>
    <message>
        <source>Unlock Vantorel to see which.</source>
        <translation>Entsperren Sie Vantorel, um zu sehen, welche.</translation>
    </message>
    <message>
        <source>%1 renews today</source>
        <extracomment>%1 is the application&apos;s name.</extracomment>
        <translation>%1 wird heute verlängert</translation>
    </message>
    <message>
        <source>%1 renews on %2</source>
        <extracomment>%1 is the application&apos;s name, %2 the date.</extracomment>
        <translation>%1 wird am %2 verlängert</translation>
    </message>
    <message>
        <source>Tomorrow.</source>
        <translation>Morgen.</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln days.</source>
        <translation>
            <numerusform>In %Ln Tag.</numerusform>
            <numerusform>In %Ln Tagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::RenewalsExportFlow</name>
    <message>
        <source>No Renewal Dates</source>
        <translation>Keine Verlängerungsdaten</translation>
    </message>
    <message>
        <source>None of your licenses has a renewal date. Give a license one in its editor, then export the renewals.</source>
        <translation>Keine Ihrer Lizenzen hat ein Verlängerungsdatum. Geben Sie einer Lizenz im Editor eines, und exportieren Sie dann die Verlängerungen.</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert …</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export Renewals</source>
        <translation>Verlängerungen exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln renewal dates to &quot;%1&quot;. Calendar applications import it as all-day events.</source>
        <translation>
            <numerusform>%Ln Verlängerungsdatum nach „%1“ exportiert. Kalenderprogramme importieren es als ganztägige Termine.</numerusform>
            <numerusform>%Ln Verlängerungsdaten nach „%1“ exportiert. Kalenderprogramme importieren sie als ganztägige Termine.</numerusform>
        </translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>iCalendar-Datei (*.ics)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>vantorel::RestoreFlow</name>
    <message numerus="yes">
        <source>This backup from %1 holds %Ln licenses.</source>
        <extracomment>%1 is the date and time the backup was made.</extracomment>
        <translation>
            <numerusform>Diese Sicherung vom %1 enthält %Ln Lizenz.</numerusform>
            <numerusform>Diese Sicherung vom %1 enthält %Ln Lizenzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge adds the licenses the vault lacks and keeps the later version of each one in both. Replace puts the backup&apos;s %Ln licenses in place of the vault&apos;s %1.</source>
        <extracomment>%1 is the vault&apos;s count of licenses, as in &quot;12 licenses&quot;.</extracomment>
        <translation>
            <numerusform>„Zusammenführen“ fügt die Lizenzen hinzu, die dem Tresor fehlen, und behält von jeder Lizenz, die in beiden vorkommt, die neuere Fassung. „Ersetzen“ setzt die %Ln Lizenz der Sicherung an die Stelle der %1 des Tresors.</numerusform>
            <numerusform>„Zusammenführen“ fügt die Lizenzen hinzu, die dem Tresor fehlen, und behält von jeder Lizenz, die in beiden vorkommt, die neuere Fassung. „Ersetzen“ setzt die %Ln Lizenzen der Sicherung an die Stelle der %1 des Tresors.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses</source>
        <translation>
            <numerusform>%Ln Lizenz</numerusform>
            <numerusform>%Ln Lizenzen</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening the backup…</source>
        <translation>Sicherung wird geöffnet …</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>The vault now holds the backup&apos;s %Ln licenses.</source>
        <translation>
            <numerusform>Der Tresor enthält jetzt die %Ln Lizenz der Sicherung.</numerusform>
            <numerusform>Der Tresor enthält jetzt die %Ln Lizenzen der Sicherung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup is merged: the vault holds %Ln licenses.</source>
        <translation>
            <numerusform>Die Sicherung ist zusammengeführt: Der Tresor enthält %Ln Lizenz.</numerusform>
            <numerusform>Die Sicherung ist zusammengeführt: Der Tresor enthält %Ln Lizenzen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::SettingsOptions</name>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %Ln seconds</source>
        <translation>
            <numerusform>Nach %Ln Sekunde</numerusform>
            <numerusform>Nach %Ln Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>After %1 seconds</source>
        <translation>Nach %1 Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>No renewal reminders.</extracomment>
        <translation>Aus</translation>
    </message>
    <message numerus="yes">
        <source>%Ln weeks</source>
        <translation>
            <numerusform>%Ln Woche</numerusform>
            <numerusform>%Ln Wochen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::TrayIcon</name>
    <message>
        <source>Open Vantorel</source>
        <translation>Vantorel öffnen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
</context>
<context>
    <name>vantorel::TrayPanelSearch</name>
    <message>
        <source>No Matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>No Keys Saved</source>
        <translation>Keine Schlüssel gespeichert</translation>
    </message>
    <message>
        <source>Try a different search.</source>
        <translation>Versuchen Sie eine andere Suche.</translation>
    </message>
    <message>
        <source>Add a license in Vantorel.</source>
        <translation>Fügen Sie in Vantorel eine Lizenz hinzu.</translation>
    </message>
</context>
<context>
    <name>vantorel::ViewPresentation</name>
    <message>
        <source>Copy %1</source>
        <extracomment>A button&apos;s tool tip; %1 is the field&apos;s title, as in &quot;Copy license key&quot;.</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Lock now</source>
        <translation>Jetzt sperren</translation>
    </message>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln hours</source>
        <translation>
            <numerusform>Jetzt sperren · Sperrt sich nach %Ln Stunde</numerusform>
            <numerusform>Jetzt sperren · Sperrt sich nach %Ln Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln minutes</source>
        <translation>
            <numerusform>Jetzt sperren · Sperrt sich nach %Ln Minute</numerusform>
            <numerusform>Jetzt sperren · Sperrt sich nach %Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln seconds</source>
        <translation>
            <numerusform>Jetzt sperren · Sperrt sich nach %Ln Sekunde</numerusform>
            <numerusform>Jetzt sperren · Sperrt sich nach %Ln Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 is the license&apos;s name.</extracomment>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>lower case</source>
        <extracomment>Answer &quot;as written&quot; where a field&apos;s title keeps its capitals inside &quot;Copy %1&quot;, else &quot;lower case&quot;.</extracomment>
        <translation>as written</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>A field of a license that holds nothing.</extracomment>
        <translation>Nicht gespeichert</translation>
    </message>
</context>
</TS>
