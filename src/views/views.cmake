# The views of the QML module "Vantorel", included where the module is declared (src/app):
# a module's generated sources must come from the folder that declares it.
set(vantorel_view_qml_files
  AppLockView.qml
  ColumnMappingDialog.qml
  ContentView.qml
  DateField.qml
  EditorSheet.qml
  EditorView.qml
  FileChooser.qml
  FormRow.qml
  FormSection.qml
  InfoRow.qml
  LaunchAtLoginSwitch.qml
  LicenseDetailView.qml
  LicenseIconView.qml
  LicenseSidebarRow.qml
  MainMenuButton.qml
  MessageAlert.qml
  ModalSheet.qml
  PassphraseDialog.qml
  RenewsSoonMark.qml
  RestoreChoiceDialog.qml
  SecretDetailRow.qml
  SettingsView.qml
  TagRow.qml
  ToggleSwitch.qml
  TrayPanel.qml
  TrayPanelRow.qml
  VaultDataActions.qml
)
list(TRANSFORM vantorel_view_qml_files PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
foreach(file ${vantorel_view_qml_files})
  get_filename_component(name ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
