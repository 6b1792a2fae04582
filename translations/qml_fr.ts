<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppLockView</name>
    <message>
        <location filename="../src/views/AppLockView.qml" line="+56"/>
        <source>Vantorel Is Locked</source>
        <translation>Vantorel est verrouillé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use your login password to access your saved keys.</source>
        <translation>Saisissez votre mot de passe de session pour accéder à vos clés enregistrées.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Authenticating…</source>
        <extracomment>Button: unlocks the vault (a verb); its label while the password is checked.</extracomment>
        <translation>Authentification…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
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
        <translation>Vérification…</translation>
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
        <translation>Choisir les colonnes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Some columns of this file are not known. Choose what each one holds; the first rows show what is in them.</source>
        <translation>Certaines colonnes de ce fichier sont inconnues. Choisissez ce que contient chacune ; les premières lignes montrent leur contenu.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import</source>
        <extracomment>Button: imports the file with the columns chosen.</extracomment>
        <translation>Importer</translation>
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
            <numerusform>%Ln enregistrée</numerusform>
            <numerusform>%Ln enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+3"/>
        <source>Add license</source>
        <translation>Ajouter une licence</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Search apps, emails, tags</source>
        <translation>Rechercher applications, courriels, étiquettes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Search licenses</source>
        <translation>Rechercher des licences</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Renews soon</source>
        <translation>Renouvellement proche</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No license selected</source>
        <translation>Aucune licence sélectionnée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add License</source>
        <translation>Ajouter une licence</translation>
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
        <translation>Choisir une date</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Previous Year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Previous Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next Year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type a date, such as 2019-03-15</source>
        <translation>Saisissez une date, par exemple 2019-03-15</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <extracomment>Accessible name of a date text field.</extracomment>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>EditorSheet</name>
    <message>
        <location filename="../src/views/EditorSheet.qml" line="+90"/>
        <source>Discard changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The changes you made to this license will be lost.</source>
        <translation>Les modifications apportées à cette licence seront perdues.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep Editing</source>
        <translation>Continuer la modification</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard</source>
        <extracomment>Button: throws the unsaved changes away.</extracomment>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <location filename="../src/views/EditorView.qml" line="+78"/>
        <source>Detail name</source>
        <translation>Nom du détail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <extracomment>Placeholder of an extra field&apos;s name, such as &quot;Seats&quot;.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Detail value</source>
        <translation>Valeur du détail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <extracomment>Placeholder of an extra field&apos;s value.</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Secret: shown masked</source>
        <extracomment>Tool tip of the lock beside an extra field: whether its value is masked.</extracomment>
        <translation>Secret : affiché masqué</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark as secret</source>
        <translation>Marquer comme secret</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Move up (Alt+Up)</source>
        <translation>Monter (Alt+Haut)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move down (Alt+Down)</source>
        <translation>Descendre (Alt+Bas)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove detail</source>
        <translation>Supprimer le détail</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Icon</source>
        <extracomment>Editor section: the license&apos;s app icon.</extracomment>
        <translation>Icône</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+266"/>
        <source>Choose Icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <location line="-259"/>
        <source>Remove</source>
        <extracomment>Button: removes the license&apos;s icon.</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>App</source>
        <extracomment>Editor section: the application the license is for.</extracomment>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>App name</source>
        <translation>Nom de l&apos;application</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Account email</source>
        <translation>Courriel du compte</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>Tags separated by commas</source>
        <translation>Étiquettes séparées par des virgules</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>License</source>
        <extracomment>Editor section holding the license key.</extracomment>
        <translation>Licence</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>License key</source>
        <translation>Clé de licence</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Details</source>
        <extracomment>Extra named fields of a license, such as &quot;Seats&quot;.</extracomment>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+2"/>
        <source>Add Detail</source>
        <translation>Ajouter un détail</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Purchase date</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Purchased</source>
        <extracomment>The date the license was bought.</extracomment>
        <translation>Achetée le</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Renewal date</source>
        <translation>Date de renouvellement</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Renews</source>
        <extracomment>Editor: the renewal date as read back, such as &quot;Renews Apr 25, 2024&quot;.</extracomment>
        <translation>Renouvelée le</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Notes</source>
        <extracomment>Free text kept with a license.</extracomment>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>LicenseDetailView</name>
    <message>
        <location filename="../src/views/LicenseDetailView.qml" line="+187"/>
        <source>Pinned</source>
        <extracomment>Button: pins the license to the top of the list; &quot;Pinned&quot; once it is.</extracomment>
        <translation>Épinglée</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Pin</source>
        <extracomment>Accessible name of the button that pins the license to the top of the list (a verb).</extracomment>
        <translation>Épingler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <extracomment>Button: opens the license in the editor.</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+210"/>
        <source>Delete</source>
        <extracomment>Button: deletes the license.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="-178"/>
        <source>License Key</source>
        <translation>Clé de licence</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hide</source>
        <extracomment>Button: shows the masked value, or masks it again.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copied</source>
        <extracomment>Button: copies the value to the clipboard; &quot;Copied&quot; for a moment afterwards.</extracomment>
        <translation>Copiée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Email</source>
        <extracomment>The email address of the account the license belongs to.</extracomment>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Purchased</source>
        <extracomment>The date the license was bought.</extracomment>
        <translation>Achetée le</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Renewal</source>
        <extracomment>Detail pane: the date the license is renewed.</extracomment>
        <translation>Renouvellement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Updated</source>
        <extracomment>The date the record was last changed.</extracomment>
        <translation>Modifiée le</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Details</source>
        <extracomment>Extra named fields of a license, such as &quot;Seats&quot;.</extracomment>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Notes</source>
        <extracomment>Free text kept with a license.</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This license entry will be permanently removed.</source>
        <translation>Cette licence sera supprimée définitivement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LicenseSidebarRow</name>
    <message>
        <location filename="../src/views/LicenseSidebarRow.qml" line="+104"/>
        <source>Favorite</source>
        <extracomment>Tool tip of the star on a pinned license.</extracomment>
        <translation>Favori</translation>
    </message>
</context>
<context>
    <name>MainMenuButton</name>
    <message>
        <location filename="../src/views/MainMenuButton.qml" line="+26"/>
        <location line="+5"/>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock</source>
        <extracomment>Menu item: locks the vault now (a verb).</extracomment>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>Aucune zone de notification n&apos;a été trouvée : Vantorel se ferme donc avec cette fenêtre. Paramètres, Verrouiller et Quitter se trouvent dans le menu principal.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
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
        <translation>Phrase de passe</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <source>Passphrase again</source>
        <translation>Répéter la phrase de passe</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RenewsSoonMark</name>
    <message>
        <location filename="../src/views/RenewsSoonMark.qml" line="+15"/>
        <location line="+6"/>
        <source>Renews soon</source>
        <translation>Renouvellement proche</translation>
    </message>
</context>
<context>
    <name>RestoreChoiceDialog</name>
    <message>
        <location filename="../src/views/RestoreChoiceDialog.qml" line="+45"/>
        <source>Restore from Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replace…</source>
        <extracomment>Restore: replaces every saved license by the backup&apos;s.</extracomment>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Merge</source>
        <extracomment>Restore: adds the backup&apos;s licenses to the ones already saved.</extracomment>
        <translation>Fusionner</translation>
    </message>
</context>
<context>
    <name>SecretDetailRow</name>
    <message>
        <location filename="../src/views/SecretDetailRow.qml" line="+104"/>
        <source>Hide</source>
        <extracomment>Button: shows the masked value, or masks it again.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copied</source>
        <extracomment>Button: copies the value to the clipboard; &quot;Copied&quot; for a moment afterwards.</extracomment>
        <translation>Copiée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../src/views/SettingsView.qml" line="+68"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Launch at Login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Default sorting</source>
        <translation>Tri par défaut</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Remind me before renewals</source>
        <translation>Me rappeler les renouvellements</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Auto-lock</source>
        <extracomment>Setting: how long the app waits unused before it locks.</extracomment>
        <translation>Verrouillage automatique</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>Clear copied keys</source>
        <extracomment>Setting: how long before a copied key is removed from the clipboard.</extracomment>
        <translation>Effacer les clés copiées</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Verrouiller lors de la mise en veille ou du verrouillage de l&apos;écran</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>Authenticate before revealing a key</source>
        <translation>S&apos;authentifier avant d&apos;afficher une clé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lock Now</source>
        <translation>Verrouiller maintenant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear Clipboard Now</source>
        <translation>Vider le presse-papiers maintenant</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Appearance</source>
        <extracomment>Settings: the section, and its light or dark choice.</extracomment>
        <translation>Apparence</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Accent color</source>
        <translation>Couleur d&apos;accentuation</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Data</source>
        <extracomment>Settings section: import, export, backup and restore.</extracomment>
        <translation>Données</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Licenses in a CSV or JSON file</source>
        <translation>Licences dans un fichier CSV ou JSON</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export…</source>
        <extracomment>Button: exports the licenses to a file.</extracomment>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Renewal dates for your calendar</source>
        <translation>Dates de renouvellement pour votre agenda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Renewals…</source>
        <translation>Exporter les renouvellements…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encrypted backup</source>
        <translation>Sauvegarde chiffrée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back Up…</source>
        <translation>Sauvegarder…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unlock Vantorel to import, export, back up or restore.</source>
        <translation>Déverrouillez Vantorel pour importer, exporter, sauvegarder ou restaurer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock…</source>
        <translation>Déverrouiller…</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../src/app/SettingsWindow.qml" line="+17"/>
        <source>Vantorel Settings</source>
        <translation>Paramètres de Vantorel</translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <location filename="../src/views/TrayPanel.qml" line="+47"/>
        <source>Launch at Login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+1"/>
        <source>Search licenses</source>
        <translation>Rechercher des licences</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Open App</source>
        <translation>Ouvrir l&apos;application</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+90"/>
        <source>Quit Vantorel</source>
        <translation>Quitter Vantorel</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>License Keys Are Locked</source>
        <translation>Les clés de licence sont verrouillées</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Authenticating…</source>
        <extracomment>Button: unlocks the vault (a verb); its label while the password is checked.</extracomment>
        <translation>Authentification…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>TrayPanelRow</name>
    <message>
        <location filename="../src/views/TrayPanelRow.qml" line="+61"/>
        <source>Renews soon</source>
        <translation>Renouvellement proche</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pin to favorites</source>
        <translation>Épingler aux favoris</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hide license key</source>
        <translation>Masquer la clé de licence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reveal license key</source>
        <translation>Afficher la clé de licence</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Copied</source>
        <translation>Copiée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy license key</source>
        <translation>Copier la clé de licence</translation>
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
        <translation>Accès rapide Vantorel</translation>
    </message>
</context>
<context>
    <name>VaultDataActions</name>
    <message>
        <location filename="../src/views/VaultDataActions.qml" line="+34"/>
        <location line="+86"/>
        <source>Back Up Licenses</source>
        <translation>Sauvegarder les licences</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Choose a passphrase for the backup. It opens with this passphrase alone, on any computer: without it nothing can be restored.</source>
        <translation>Choisissez une phrase de passe pour la sauvegarde. Elle s&apos;ouvre avec cette seule phrase de passe, sur n&apos;importe quel ordinateur : sans elle, rien ne peut être restauré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back Up</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+86"/>
        <source>Restore from Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Type the passphrase the backup was made with.</source>
        <translation>Saisissez la phrase de passe avec laquelle la sauvegarde a été faite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <extracomment>Opens the chosen backup file with the passphrase typed.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Vantorel Licenses.csv</source>
        <extracomment>The name suggested for an exported file; keep the &quot;.csv&quot;.</extracomment>
        <translation>Licences Vantorel.csv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vantorel Renewals.ics</source>
        <extracomment>The name suggested for the calendar file of renewals; keep the &quot;.ics&quot;.</extracomment>
        <translation>Renouvellements Vantorel.ics</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Import Licenses</source>
        <translation>Importer des licences</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export Licenses</source>
        <translation>Exporter les licences</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Renewals</source>
        <translation>Exporter les renouvellements</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export License Keys in Plain Text?</source>
        <translation>Exporter les clés de licence en clair ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file will hold every license key unencrypted: anyone who can read it can use them. You will be asked for your password first.</source>
        <translation>Le fichier contiendra toutes les clés de licence en clair : quiconque peut le lire peut les utiliser. Votre mot de passe vous sera d&apos;abord demandé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+35"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Export…</source>
        <extracomment>Button: exports the licenses to a file.</extracomment>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Replace Every License?</source>
        <translation>Remplacer toutes les licences ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every license in the vault now is removed and the backup&apos;s take their place. This cannot be undone.</source>
        <translation>Toutes les licences du coffre sont supprimées et remplacées par celles de la sauvegarde. Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
