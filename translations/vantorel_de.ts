<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <message>
        <source>vantorel-cli export: the format is csv or json, not &quot;%1&quot;.</source>
        <translation>vantorel-cli export: Das Format ist csv oder json, nicht „%1“.</translation>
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
        <source>%1 is a symbolic link; icons are kept only in a real folder.</source>
        <translation>%1 ist ein symbolischer Link; Symbole werden nur in einem echten Ordner aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>IconStorage</name>
    <message>
        <source>The folder for application data could not be found.</source>
        <translation>Der Ordner für Anwendungsdaten wurde nicht gefunden.</translation>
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
        <source>The saved record could not be read: %1.</source>
        <translation>Der gespeicherte Eintrag konnte nicht gelesen werden: %1.</translation>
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
        <source>Record %1 of the saved vault could not be read: %2.</source>
        <translation>Eintrag %1 des gespeicherten Tresors konnte nicht gelesen werden: %2.</translation>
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
</context>
<context>
    <name>LocalOnlyNetworkAccess</name>
    <message>
        <source>%1 is not on this computer, and Vantorel loads nothing from the network.</source>
        <translation>%1 liegt nicht auf diesem Computer, und Vantorel lädt nichts aus dem Netzwerk.</translation>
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
</context>
<context>
    <name>PassphraseField</name>
    <message>
        <source>Choose a passphrase.</source>
        <translation>Wählen Sie eine Passphrase.</translation>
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
</context>
</TS>
