<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppLockView</name>
    <message>
        <location filename="../src/views/AppLockView.qml" line="+56"/>
        <source>Vantorel Is Locked</source>
        <translation>Vantorel ist gesperrt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use your login password to access your saved keys.</source>
        <translation>Geben Sie Ihr Anmeldepasswort ein, um auf Ihre gespeicherten Schlüssel zuzugreifen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Authenticating…</source>
        <extracomment>Button: unlocks the vault (a verb); its label while the password is checked.</extracomment>
        <translation>Legitimierung …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <location filename="../src/app/AuthenticationDialog.qml" line="+21"/>
        <source>Vantorel</source>
        <extracomment>The application&apos;s name; keep it unless your script writes it differently.</extracomment>
        <translation>Vantorel</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ColumnMappingDialog</name>
    <message>
        <location filename="../src/views/ColumnMappingDialog.qml" line="+54"/>
        <source>Choose the Columns</source>
        <translation>Spalten zuordnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Some columns of this file are not known. Choose what each one holds; the first rows show what is in them.</source>
        <translation>Einige Spalten dieser Datei sind unbekannt. Wählen Sie, was jede enthält; die ersten Zeilen zeigen ihren Inhalt.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import</source>
        <extracomment>Button: imports the file with the columns chosen.</extracomment>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <location filename="../src/views/ContentView.qml" line="+108"/>
        <location line="+238"/>
        <source>Vantorel</source>
        <extracomment>The application&apos;s name; keep it unless your script writes it differently.</extracomment>
        <translation>Vantorel</translation>
    </message>
    <message numerus="yes">
        <location line="-230"/>
        <source>%Ln saved</source>
        <extracomment>How many licenses the vault holds, under the app&apos;s name.</extracomment>
        <translation>
            <numerusform>%Ln gespeichert</numerusform>
            <numerusform>%Ln gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+3"/>
        <source>Add license</source>
        <translation>Lizenz hinzufügen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Search apps, emails, tags</source>
        <translation>Apps, E-Mails, Schlagwörter durchsuchen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Search licenses</source>
        <translation>Lizenzen durchsuchen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Renews soon</source>
        <translation>Wird bald verlängert</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No license selected</source>
        <translation>Keine Lizenz ausgewählt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add License</source>
        <translation>Lizenz hinzufügen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <location filename="../src/views/DateField.qml" line="+26"/>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Previous Year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Previous Month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next Year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type a date, such as 2019-03-15</source>
        <translation>Datum eingeben, etwa 2019-03-15</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <extracomment>Accessible name of a date text field.</extracomment>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>EditorSheet</name>
    <message>
        <location filename="../src/views/EditorSheet.qml" line="+90"/>
        <source>Discard changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes you made to this license will be lost.</source>
        <translation>Ihre Änderungen an dieser Lizenz gehen verloren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard</source>
        <extracomment>Button: throws the unsaved changes away.</extracomment>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <location filename="../src/views/EditorView.qml" line="+78"/>
        <source>Detail name</source>
        <translation>Name des Details</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <extracomment>Placeholder of an extra field&apos;s name, such as &quot;Seats&quot;.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Detail value</source>
        <translation>Wert des Details</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <extracomment>Placeholder of an extra field&apos;s value.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Secret: shown masked</source>
        <extracomment>Tool tip of the lock beside an extra field: whether its value is masked.</extracomment>
        <translation>Geheim: wird verdeckt angezeigt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark as secret</source>
        <translation>Als geheim markieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Move up (Alt+Up)</source>
        <translation>Nach oben (Alt+Hoch)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move down (Alt+Down)</source>
        <translation>Nach unten (Alt+Runter)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove detail</source>
        <translation>Detail entfernen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Icon</source>
        <extracomment>Editor section: the license&apos;s app icon.</extracomment>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+266"/>
        <source>Choose Icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <location line="-259"/>
        <source>Remove</source>
        <extracomment>Button: removes the license&apos;s icon.</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>App</source>
        <extracomment>Editor section: the application the license is for.</extracomment>
        <translation>App</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>App name</source>
        <translation>Name der App</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Account email</source>
        <translation>E-Mail des Kontos</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>Tags separated by commas</source>
        <translation>Schlagwörter, durch Kommas getrennt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>License</source>
        <extracomment>Editor section holding the license key.</extracomment>
        <translation>Lizenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>License key</source>
        <translation>Lizenzschlüssel</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Details</source>
        <extracomment>Extra named fields of a license, such as &quot;Seats&quot;.</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+2"/>
        <source>Add Detail</source>
        <translation>Detail hinzufügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Purchase date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Purchased</source>
        <extracomment>The date the license was bought.</extracomment>
        <translation>Gekauft</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Renewal date</source>
        <translation>Verlängerungsdatum</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Renews</source>
        <extracomment>Editor: the renewal date as read back, such as &quot;Renews Apr 25, 2024&quot;.</extracomment>
        <translation>Verlängert sich</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Notes</source>
        <extracomment>Free text kept with a license.</extracomment>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>LicenseDetailView</name>
    <message>
        <location filename="../src/views/LicenseDetailView.qml" line="+187"/>
        <source>Pinned</source>
        <extracomment>Button: pins the license to the top of the list; &quot;Pinned&quot; once it is.</extracomment>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Pin</source>
        <extracomment>Accessible name of the button that pins the license to the top of the list (a verb).</extracomment>
        <translation>Anheften</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <extracomment>Button: opens the license in the editor.</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+210"/>
        <source>Delete</source>
        <extracomment>Button: deletes the license.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-178"/>
        <source>License Key</source>
        <translation>Lizenzschlüssel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hide</source>
        <extracomment>Button: shows the masked value, or masks it again.</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copied</source>
        <extracomment>Button: copies the value to the clipboard; &quot;Copied&quot; for a moment afterwards.</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Email</source>
        <extracomment>The email address of the account the license belongs to.</extracomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Purchased</source>
        <extracomment>The date the license was bought.</extracomment>
        <translation>Gekauft</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Renewal</source>
        <extracomment>Detail pane: the date the license is renewed.</extracomment>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Updated</source>
        <extracomment>The date the record was last changed.</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Details</source>
        <extracomment>Extra named fields of a license, such as &quot;Seats&quot;.</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Notes</source>
        <extracomment>Free text kept with a license.</extracomment>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This license entry will be permanently removed.</source>
        <translation>Dieser Lizenzeintrag wird endgültig gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LicenseSidebarRow</name>
    <message>
        <location filename="../src/views/LicenseSidebarRow.qml" line="+104"/>
        <source>Favorite</source>
        <extracomment>Tool tip of the star on a pinned license.</extracomment>
        <translation>Favorit</translation>
    </message>
</context>
<context>
    <name>MainMenuButton</name>
    <message>
        <location filename="../src/views/MainMenuButton.qml" line="+26"/>
        <location line="+5"/>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock</source>
        <extracomment>Menu item: locks the vault now (a verb).</extracomment>
        <translation>Sperren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.qml" line="+23"/>
        <source>Vantorel</source>
        <extracomment>The application&apos;s name; keep it unless your script writes it differently.</extracomment>
        <translation>Vantorel</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>No system tray was found, so Vantorel quits when this window closes. Settings, Lock and Quit are in the main menu.</source>
        <translation>Es wurde kein Systemabschnitt der Kontrollleiste gefunden, daher wird Vantorel beim Schließen dieses Fensters beendet. Einstellungen, Sperren und Beenden finden Sie im Hauptmenü.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>MessageAlert</name>
    <message>
        <location filename="../src/views/MessageAlert.qml" line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PassphraseDialog</name>
    <message>
        <location filename="../src/views/PassphraseDialog.qml" line="+91"/>
        <location line="+11"/>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <source>Passphrase again</source>
        <translation>Passphrase wiederholen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RenewsSoonMark</name>
    <message>
        <location filename="../src/views/RenewsSoonMark.qml" line="+15"/>
        <location line="+6"/>
        <source>Renews soon</source>
        <translation>Wird bald verlängert</translation>
    </message>
</context>
<context>
    <name>RestoreChoiceDialog</name>
    <message>
        <location filename="../src/views/RestoreChoiceDialog.qml" line="+45"/>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replace…</source>
        <extracomment>Restore: replaces every saved license by the backup&apos;s.</extracomment>
        <translation>Ersetzen …</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Merge</source>
        <extracomment>Restore: adds the backup&apos;s licenses to the ones already saved.</extracomment>
        <translation>Zusammenführen</translation>
    </message>
</context>
<context>
    <name>SecretDetailRow</name>
    <message>
        <location filename="../src/views/SecretDetailRow.qml" line="+104"/>
        <source>Hide</source>
        <extracomment>Button: shows the masked value, or masks it again.</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copied</source>
        <extracomment>Button: copies the value to the clipboard; &quot;Copied&quot; for a moment afterwards.</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../src/views/SettingsView.qml" line="+68"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Launch at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Default sorting</source>
        <translation>Standardsortierung</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Remind me before renewals</source>
        <translation>Vor Verlängerungen erinnern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Auto-lock</source>
        <extracomment>Setting: how long the app waits unused before it locks.</extracomment>
        <translation>Automatisch sperren</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>Clear copied keys</source>
        <extracomment>Setting: how long before a copied key is removed from the clipboard.</extracomment>
        <translation>Kopierte Schlüssel löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Sperren, wenn der Rechner in den Ruhezustand geht oder der Bildschirm gesperrt wird</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>Authenticate before revealing a key</source>
        <translation>Vor dem Anzeigen eines Schlüssels legitimieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lock Now</source>
        <translation>Jetzt sperren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear Clipboard Now</source>
        <translation>Zwischenablage jetzt leeren</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Appearance</source>
        <extracomment>Settings: the section, and its light or dark choice.</extracomment>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Data</source>
        <extracomment>Settings section: import, export, backup and restore.</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Licenses in a CSV or JSON file</source>
        <translation>Lizenzen in einer CSV- oder JSON-Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export…</source>
        <extracomment>Button: exports the licenses to a file.</extracomment>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Renewal dates for your calendar</source>
        <translation>Verlängerungstermine für Ihren Kalender</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Renewals…</source>
        <translation>Verlängerungen exportieren …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encrypted backup</source>
        <translation>Verschlüsselte Sicherung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back Up…</source>
        <translation>Sichern …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restore…</source>
        <translation>Wiederherstellen …</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unlock Vantorel to import, export, back up or restore.</source>
        <translation>Entsperren Sie Vantorel, um zu importieren, zu exportieren, zu sichern oder wiederherzustellen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock…</source>
        <translation>Entsperren …</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../src/app/SettingsWindow.qml" line="+17"/>
        <source>Vantorel Settings</source>
        <translation>Vantorel-Einstellungen</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <location filename="../src/views/TrayPanel.qml" line="+47"/>
        <source>Launch at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+1"/>
        <source>Search licenses</source>
        <translation>Lizenzen durchsuchen</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Open App</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+90"/>
        <source>Quit Vantorel</source>
        <translation>Vantorel beenden</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>License Keys Are Locked</source>
        <translation>Lizenzschlüssel sind gesperrt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Authenticating…</source>
        <extracomment>Button: unlocks the vault (a verb); its label while the password is checked.</extracomment>
        <translation>Legitimierung …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>TrayPanelRow</name>
    <message>
        <location filename="../src/views/TrayPanelRow.qml" line="+61"/>
        <source>Renews soon</source>
        <translation>Wird bald verlängert</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pin to favorites</source>
        <translation>An Favoriten anheften</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hide license key</source>
        <translation>Lizenzschlüssel verbergen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reveal license key</source>
        <translation>Lizenzschlüssel anzeigen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy license key</source>
        <translation>Lizenzschlüssel kopieren</translation>
    </message>
</context>
<context>
    <name>TrayPanelWindow</name>
    <message>
        <location filename="../src/app/TrayPanelWindow.qml" line="+28"/>
        <source>Vantorel</source>
        <extracomment>The application&apos;s name; keep it unless your script writes it differently.</extracomment>
        <translation>Vantorel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vantorel Quick Access</source>
        <translation>Vantorel-Schnellzugriff</translation>
    </message>
</context>
<context>
    <name>VaultDataActions</name>
    <message>
        <location filename="../src/views/VaultDataActions.qml" line="+34"/>
        <location line="+86"/>
        <source>Back Up Licenses</source>
        <translation>Lizenzen sichern</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Choose a passphrase for the backup. It opens with this passphrase alone, on any computer: without it nothing can be restored.</source>
        <translation>Wählen Sie eine Passphrase für die Sicherung. Sie lässt sich auf jedem Rechner allein mit dieser Passphrase öffnen: Ohne sie kann nichts wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back Up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+86"/>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Type the passphrase the backup was made with.</source>
        <translation>Geben Sie die Passphrase ein, mit der die Sicherung erstellt wurde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <extracomment>Opens the chosen backup file with the passphrase typed.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Vantorel Licenses.csv</source>
        <extracomment>The name suggested for an exported file; keep the &quot;.csv&quot;.</extracomment>
        <translation>Vantorel-Lizenzen.csv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vantorel Renewals.ics</source>
        <extracomment>The name suggested for the calendar file of renewals; keep the &quot;.ics&quot;.</extracomment>
        <translation>Vantorel-Verlängerungen.ics</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Import Licenses</source>
        <translation>Lizenzen importieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export Licenses</source>
        <translation>Lizenzen exportieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Renewals</source>
        <translation>Verlängerungen exportieren</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export License Keys in Plain Text?</source>
        <translation>Lizenzschlüssel im Klartext exportieren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file will hold every license key unencrypted: anyone who can read it can use them. You will be asked for your password first.</source>
        <translation>Die Datei enthält alle Lizenzschlüssel unverschlüsselt: Wer sie lesen kann, kann die Schlüssel verwenden. Zuvor werden Sie nach Ihrem Passwort gefragt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+35"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Export…</source>
        <extracomment>Button: exports the licenses to a file.</extracomment>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Replace Every License?</source>
        <translation>Alle Lizenzen ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every license in the vault now is removed and the backup&apos;s take their place. This cannot be undone.</source>
        <translation>Alle Lizenzen im Tresor werden entfernt und durch die der Sicherung ersetzt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
