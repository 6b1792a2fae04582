pragma ComponentBehavior: Bound
import QtQuick
import Vantorel

// The Data actions' steps, from the first click to the message that says how it ended:
// the desktop's file choosers, the confirmation of a plain-text export, the passphrase,
// the columns of an unknown CSV and the choice of a restore. The transfer decides; this
// only asks. A lock closes every step.
Item {
    id: actions

    required property VaultTransfer transfer

    function startImport() { importChooser.open() }
    function startExport() { exportConfirmation.open() }
    // A chooser opens in the Documents folder on a suggested name, asked afresh each time.
    function openChooser(chooser, name) {
        chooser.folder = actions.transfer.startFolder()
        chooser.open()
        // Qt's own chooser takes a suggested name only once it shows.
        chooser.currentFile = actions.transfer.startFolder() + "/" + name
    }
    function startRenewalsExport() { actions.transfer.renewalsExport.requestRenewalsExport() }
    function startBackup() { actions.transfer.backup.requestBackup() }
    function startRestore() { restoreChooser.open() }

    // The steps after a file is chosen, apart so that a test can take them without a chooser.
    function exportChosen(file, filterIndex) {
        actions.transfer.licenseExport.exportTo(file, actions.transfer.licenseExport.exportFormat(file, filterIndex))
    }
    function backupFileChosen(file) {
        passphrase.isNewPassphrase = true
        passphrase.file = file
        passphrase.title = qsTr("Back Up Licenses")
        passphrase.message = qsTr("Choose a passphrase for the backup. It opens with this passphrase alone, on any "
                                  + "computer: without it nothing can be restored.")
        passphrase.actionText = qsTr("Back Up")
        passphrase.open()
    }
    function restoreFileChosen(file) {
        passphrase.isNewPassphrase = false
        passphrase.file = file
        passphrase.title = qsTr("Restore from Backup")
        passphrase.message = qsTr("Type the passphrase the backup was made with.")
        //: Opens the chosen backup file with the passphrase typed.
        passphrase.actionText = qsTr("Open")
        passphrase.open()
    }

    Connections {
        target: actions.transfer.fileImport
        function onMappingNeeded() { mapping.open() }
        function onBackupChosen(file) { actions.restoreFileChosen(file) }
    }
    Connections {
        target: actions.transfer.licenseExport
        //: The name suggested for an exported file; keep the ".csv".
        function onExportAuthorized() { actions.openChooser(exportChooser, qsTr("Vantorel Licenses.csv")) }
    }
    Connections {
        target: actions.transfer.renewalsExport
        //: The name suggested for the calendar file of renewals; keep the ".ics".
        function onRenewalsExportAllowed() { actions.openChooser(renewalsChooser, qsTr("Vantorel Renewals.ics")) }
    }
    Connections {
        target: actions.transfer.backup
        function onBackupAuthorized() { actions.openChooser(backupChooser, actions.transfer.backup.suggestedBackupName()) }
    }
    Connections {
        target: actions.transfer.restore
        function onPassphraseRefused(message) { passphrase.refuse(message) }
        function onBackupOpened() {
            passphrase.close()
            restoreChoice.open()
        }
    }
    Connections {
        target: actions.transfer
        function onFinished(title, message) {
            passphrase.close()
            result.title = title
            result.message = message
            result.open()
        }
        function onDropped() {
            for (const dialog of [importChooser, exportChooser, renewalsChooser, backupChooser, restoreChooser])
                dialog.close()
            for (const popup of [exportConfirmation, passphrase, mapping, restoreChoice, replaceConfirmation, result])
                popup.close()
        }
    }

    FileChooser {
        id: importChooser
        title: qsTr("Import Licenses")
        fileMode: FileChooser.OpenFile
        nameFilters: actions.transfer.fileImport.nameFilters
        folder: actions.transfer.startFolder()
        onAccepted: actions.transfer.fileImport.importFile(file)
    }
    FileChooser {
        id: exportChooser
        title: qsTr("Export Licenses")
        fileMode: FileChooser.SaveFile
        nameFilters: actions.transfer.licenseExport.nameFilters
        defaultSuffix: "csv"
        onAccepted: actions.exportChosen(file, selectedNameFilter.index)
        onRejected: actions.transfer.cancel()
    }
    FileChooser {
        id: renewalsChooser
        title: qsTr("Export Renewals")
        fileMode: FileChooser.SaveFile
        nameFilters: actions.transfer.renewalsExport.nameFilters
        defaultSuffix: "ics"
        onAccepted: actions.transfer.renewalsExport.exportRenewalsTo(file)
    }
    FileChooser {
        id: backupChooser
        title: qsTr("Back Up Licenses")
        fileMode: FileChooser.SaveFile
        nameFilters: actions.transfer.backup.nameFilters
        defaultSuffix: "vtbackup"
        onAccepted: actions.backupFileChosen(file)
        onRejected: actions.transfer.cancel()
    }
    FileChooser {
        id: restoreChooser
        title: qsTr("Restore from Backup")
        fileMode: FileChooser.OpenFile
        nameFilters: actions.transfer.backup.nameFilters
        folder: actions.transfer.startFolder()
        onAccepted: actions.restoreFileChosen(file)
    }

    MessageAlert {
        id: exportConfirmation
        objectName: "exportConfirmation"
        title: qsTr("Export License Keys in Plain Text?")
        message: qsTr("The file will hold every license key unencrypted: anyone who can read it can use them. "
                      + "You will be asked for your password first.")
        cancelText: qsTr("Cancel")
        //: Button: exports the licenses to a file.
        actionText: qsTr("Export…")
        onActionChosen: actions.transfer.licenseExport.requestExport()
        onDismissed: actions.transfer.cancel()
    }
    PassphraseDialog {
        id: passphrase
        objectName: "passphraseDialog"
        transfer: actions.transfer
        onClosed: {
            // A backup never written gives back the authorization it was allowed with.
            if (isNewPassphrase && !actions.transfer.isBusy)
                actions.transfer.cancel()
        }
    }
    ColumnMappingDialog {
        id: mapping
        objectName: "mappingDialog"
        transfer: actions.transfer.fileImport
        onDismissed: actions.transfer.cancel()
    }
    RestoreChoiceDialog {
        id: restoreChoice
        objectName: "restoreChoiceDialog"
        transfer: actions.transfer.restore
        onMergeChosen: actions.transfer.restore.restore(false)
        onReplaceChosen: replaceConfirmation.open()
        onDismissed: actions.transfer.cancel()
    }
    MessageAlert {
        id: replaceConfirmation
        objectName: "replaceConfirmation"
        title: qsTr("Replace Every License?")
        message: qsTr("Every license in the vault now is removed and the backup's take their place. This cannot be undone.")
        cancelText: qsTr("Cancel")
        actionText: qsTr("Replace")
        isDestructive: true
        onActionChosen: actions.transfer.restore.restore(true)
        onDismissed: actions.transfer.cancel()
    }
    MessageAlert {
        id: result
        objectName: "transferResult"
        cancelText: qsTr("OK")
    }
}
