# fish completion for vantorel-cli
set -l verbs list search show copy add import export backup restore help
complete -c vantorel-cli -f
complete -c vantorel-cli -s h -l help -d 'Show help'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -s V -l version -d 'Show the version'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a list -d 'Every record'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a search -d 'The records that contain a text'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a show -d 'One record with all its fields but the key'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a copy -d 'The license key onto the clipboard'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a add -d 'A new record'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a import -d 'Records from a CSV file or a JSON export'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a export -d 'Every record with its key in plain text'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a backup -d 'Every record, encrypted with a passphrase'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a restore -d 'A backup, after its passphrase'
complete -c vantorel-cli -n "not __fish_seen_subcommand_from $verbs" -a help -d 'What the commands do'

complete -c vantorel-cli -n "__fish_seen_subcommand_from list search show" -l json -d 'JSON for scripts'
complete -c vantorel-cli -n "__fish_seen_subcommand_from show" -l reveal -d 'Also the license key'
# The records' names as list prints them.
complete -c vantorel-cli -n "__fish_seen_subcommand_from show copy" -a "(vantorel-cli list 2>/dev/null | string split -f1 \t)"
complete -c vantorel-cli -n "__fish_seen_subcommand_from add" -l name -x -d "The application's name"
complete -c vantorel-cli -n "__fish_seen_subcommand_from add" -l company -x -d 'Who sold it'
complete -c vantorel-cli -n "__fish_seen_subcommand_from add" -l email -x -d "The account's e-mail address"
complete -c vantorel-cli -n "__fish_seen_subcommand_from add" -l key -x -d 'The license key, - for standard input'
complete -c vantorel-cli -n "__fish_seen_subcommand_from add" -l website -x -d "The vendor's website"
complete -c vantorel-cli -n "__fish_seen_subcommand_from add" -l notes -x -d 'Notes'
complete -c vantorel-cli -n "__fish_seen_subcommand_from add" -l tag -x -d 'A tag, or several separated by commas'
complete -c vantorel-cli -n "__fish_seen_subcommand_from add" -l favorite -d 'Marks the record as a favorite'
complete -c vantorel-cli -n "__fish_seen_subcommand_from import export backup restore" -F
complete -c vantorel-cli -n "__fish_seen_subcommand_from import" -l map -x -d 'Read a CSV column as a field (COLUMN=FIELD)'
complete -c vantorel-cli -n "__fish_seen_subcommand_from export" -l format -x -a 'csv json keepass-xml' -d "The file's format"
complete -c vantorel-cli -n "__fish_seen_subcommand_from restore" -l replace -d "The backup's records in place of every record"
complete -c vantorel-cli -n "__fish_seen_subcommand_from help" -a "$verbs"
