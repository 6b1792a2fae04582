<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CliCommands</name>
    <message numerus="yes">
        <source>vantorel-cli: %Ln licenses are named &quot;%1&quot;; give one&apos;s ID:</source>
        <translation>
            <numerusform>vantorel-cli: %Ln license is named &quot;%1&quot;; give one&apos;s ID:</numerusform>
            <numerusform>vantorel-cli: %Ln licenses are named &quot;%1&quot;; give one&apos;s ID:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied. The clipboard is cleared in %Ln seconds.</source>
        <translation>
            <numerusform>Copied. The clipboard is cleared in %Ln second.</numerusform>
            <numerusform>Copied. The clipboard is cleared in %Ln seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln licenses to standard output, keys in plain text.</source>
        <translation>
            <numerusform>Exported %Ln license to standard output, keys in plain text.</numerusform>
            <numerusform>Exported %Ln licenses to standard output, keys in plain text.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln licenses to %1. The file holds the keys in plain text.</source>
        <translation>
            <numerusform>Exported %Ln license to %1. The file holds the keys in plain text.</numerusform>
            <numerusform>Exported %Ln licenses to %1. The file holds the keys in plain text.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Backed up %Ln licenses to %1.</source>
        <translation>
            <numerusform>Backed up %Ln license to %1.</numerusform>
            <numerusform>Backed up %Ln licenses to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup of %1 holds %Ln licenses.</source>
        <translation>
            <numerusform>The backup of %1 holds %Ln license.</numerusform>
            <numerusform>The backup of %1 holds %Ln licenses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merged: the vault holds %Ln licenses.</source>
        <translation>
            <numerusform>Merged: the vault holds %Ln license.</numerusform>
            <numerusform>Merged: the vault holds %Ln licenses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln bytes)</source>
        <translation>
            <numerusform>%1 (%Ln byte)</numerusform>
            <numerusform>%1 (%Ln bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message numerus="yes">
        <source>%Ln saved</source>
        <extracomment>How many licenses the vault holds, under the app&apos;s name.</extracomment>
        <translation>
            <numerusform>%Ln saved</numerusform>
            <numerusform>%Ln saved</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenseImport</name>
    <message numerus="yes">
        <source>Imported %Ln licenses.</source>
        <translation>
            <numerusform>Imported %Ln license.</numerusform>
            <numerusform>Imported %Ln licenses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more</source>
        <extracomment>Rows with errors beyond those listed.</extracomment>
        <translation>
            <numerusform>%Ln more</numerusform>
            <numerusform>%Ln more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows with errors (%1)</source>
        <extracomment>Rows of the file that were skipped; %1 lists where and why.</extracomment>
        <translation>
            <numerusform>%Ln row with errors (%1)</numerusform>
            <numerusform>%Ln rows with errors (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln duplicates and %1.</source>
        <extracomment>%1 is the rows with errors, as in &quot;2 rows with errors (line 4: …)&quot;.</extracomment>
        <translation>
            <numerusform>Skipped %Ln duplicate and %1.</numerusform>
            <numerusform>Skipped %Ln duplicates and %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln duplicates.</source>
        <translation>
            <numerusform>Skipped %Ln duplicate.</numerusform>
            <numerusform>Skipped %Ln duplicates.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenewalOutlook</name>
    <message numerus="yes">
        <source>in %Ln days</source>
        <translation>
            <numerusform>in %Ln day</numerusform>
            <numerusform>in %Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <translation>
            <numerusform>%Ln day ago</numerusform>
            <numerusform>%Ln days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln months</source>
        <translation>
            <numerusform>in %Ln month</numerusform>
            <numerusform>in %Ln months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln months ago</source>
        <translation>
            <numerusform>%Ln month ago</numerusform>
            <numerusform>%Ln months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln years</source>
        <translation>
            <numerusform>in %Ln year</numerusform>
            <numerusform>in %Ln years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln years ago</source>
        <translation>
            <numerusform>%Ln year ago</numerusform>
            <numerusform>%Ln years ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message numerus="yes">
        <source>Vantorel is already running but did not answer within %Ln seconds; end that process or try again.</source>
        <translation>
            <numerusform>Vantorel is already running but did not answer within %Ln second; end that process or try again.</numerusform>
            <numerusform>Vantorel is already running but did not answer within %Ln seconds; end that process or try again.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::BackupFlow</name>
    <message numerus="yes">
        <source>Backed up %Ln licenses to &quot;%1&quot;. Keep the passphrase: the backup opens with it alone.</source>
        <translation>
            <numerusform>Backed up %Ln license to &quot;%1&quot;. Keep the passphrase: the backup opens with it alone.</numerusform>
            <numerusform>Backed up %Ln licenses to &quot;%1&quot;. Keep the passphrase: the backup opens with it alone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::ExportFlow</name>
    <message numerus="yes">
        <source>Exported %Ln licenses to &quot;%1&quot;. The file holds the keys in plain text: keep it somewhere safe, or delete it once it has served.</source>
        <translation>
            <numerusform>Exported %Ln license to &quot;%1&quot;. The file holds the keys in plain text: keep it somewhere safe, or delete it once it has served.</numerusform>
            <numerusform>Exported %Ln licenses to &quot;%1&quot;. The file holds the keys in plain text: keep it somewhere safe, or delete it once it has served.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::RenewalReminders</name>
    <message numerus="yes">
        <source>%1 and %Ln more.</source>
        <extracomment>%1 is a list of application names; the count is of those left unnamed.</extracomment>
        <translation>
            <numerusform>%1 and %Ln more.</numerusform>
            <numerusform>%1 and %Ln more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew today</source>
        <translation>
            <numerusform>%Ln license renews today</numerusform>
            <numerusform>%Ln licenses renew today</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew tomorrow</source>
        <translation>
            <numerusform>%Ln license renews tomorrow</numerusform>
            <numerusform>%Ln licenses renew tomorrow</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew this week</source>
        <translation>
            <numerusform>%Ln license renews this week</numerusform>
            <numerusform>%Ln licenses renew this week</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew within %1 weeks</source>
        <translation>
            <numerusform>%Ln license renews within %1 weeks</numerusform>
            <numerusform>%Ln licenses renew within %1 weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses renew within %1 days</source>
        <translation>
            <numerusform>%Ln license renews within %1 days</numerusform>
            <numerusform>%Ln licenses renew within %1 days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln days.</source>
        <translation>
            <numerusform>In %Ln day.</numerusform>
            <numerusform>In %Ln days.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::RenewalsExportFlow</name>
    <message numerus="yes">
        <source>Exported %Ln renewal dates to &quot;%1&quot;. Calendar applications import it as all-day events.</source>
        <translation>
            <numerusform>Exported %Ln renewal date to &quot;%1&quot;. Calendar applications import it as all-day events.</numerusform>
            <numerusform>Exported %Ln renewal dates to &quot;%1&quot;. Calendar applications import it as all-day events.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::RestoreFlow</name>
    <message numerus="yes">
        <source>This backup from %1 holds %Ln licenses.</source>
        <extracomment>%1 is the date and time the backup was made.</extracomment>
        <translation>
            <numerusform>This backup from %1 holds %Ln license.</numerusform>
            <numerusform>This backup from %1 holds %Ln licenses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge adds the licenses the vault lacks and keeps the later version of each one in both. Replace puts the backup&apos;s %Ln licenses in place of the vault&apos;s %1.</source>
        <extracomment>%1 is the vault&apos;s count of licenses, as in &quot;12 licenses&quot;.</extracomment>
        <translation>
            <numerusform>Merge adds the licenses the vault lacks and keeps the later version of each one in both. Replace puts the backup&apos;s %Ln license in place of the vault&apos;s %1.</numerusform>
            <numerusform>Merge adds the licenses the vault lacks and keeps the later version of each one in both. Replace puts the backup&apos;s %Ln licenses in place of the vault&apos;s %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln licenses</source>
        <translation>
            <numerusform>%Ln license</numerusform>
            <numerusform>%Ln licenses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The vault now holds the backup&apos;s %Ln licenses.</source>
        <translation>
            <numerusform>The vault now holds the backup&apos;s %Ln license.</numerusform>
            <numerusform>The vault now holds the backup&apos;s %Ln licenses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup is merged: the vault holds %Ln licenses.</source>
        <translation>
            <numerusform>The backup is merged: the vault holds %Ln license.</numerusform>
            <numerusform>The backup is merged: the vault holds %Ln licenses.</numerusform>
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
            <numerusform>After %Ln second</numerusform>
            <numerusform>After %Ln seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln second</numerusform>
            <numerusform>%Ln seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln day</numerusform>
            <numerusform>%Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln weeks</source>
        <translation>
            <numerusform>%Ln week</numerusform>
            <numerusform>%Ln weeks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantorel::ViewPresentation</name>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln hours</source>
        <translation>
            <numerusform>Lock now · Auto-locks after %Ln hour</numerusform>
            <numerusform>Lock now · Auto-locks after %Ln hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln minutes</source>
        <translation>
            <numerusform>Lock now · Auto-locks after %Ln minute</numerusform>
            <numerusform>Lock now · Auto-locks after %Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lock now · Auto-locks after %Ln seconds</source>
        <translation>
            <numerusform>Lock now · Auto-locks after %Ln second</numerusform>
            <numerusform>Lock now · Auto-locks after %Ln seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
