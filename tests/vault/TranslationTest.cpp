// The texts come out in the desktop's language: each translation is complete, keeps its
// source's placeholders, and counts with the language's plural forms and digit grouping.
#include "platform/DesktopTranslation.h"
#include "services/LaunchAtLoginManager.h"
#include "services/AuthenticationManager.h"
#include "services/SettingsChoices.h"
#include "support/ManualClock.h"
#include "support/ScopedLanguage.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseImport.h"
#include "vault/LicenseItem.h"
#include "vault/LicensePresentation.h"
#include "vault/LicenseStore.h"
#include "vault/RenewalOutlook.h"
#include "vault/RenewalReminders.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

using namespace vantorel;

namespace {

// Builds an outcome holding count default-made items and a duplicate count, so message() can be
// tested on its plural forms and digit grouping without parsing a file. For example, 5000 must
// come out grouped as "5.000" in German and "5,000" in English.
LicenseImport::Outcome imported(int count, int duplicates = 0)
{
    LicenseImport::Outcome outcome;
    outcome.items.resize(std::size_t(count));
    outcome.duplicates = duplicates;
    return outcome;
}

// Why a saved vault with a record of no identity could not be read.
QString damagedVaultText()
{
    // The one saved record has no "id", and the test takes error() from the result, so it relies
    // on decodeVault refusing this input.
    return LicenseCodec::decodeVault(R"([{"appName": "A"}])").error().description;
}

// Why a JSON export whose licence has a favourite mark of text could not be imported.
QString badJsonImportText()
{
    const fakes::ManualClock clock;
    // A default ManualClock is used because only the error text matters here. The licence's
    // "favorite" is the string "yes" rather than a boolean, so the import must fail on it.
    return LicenseImport::fromJson(R"({"schema": 1, "licenses": [{"favorite": "yes"}]})", {}, clock).error().description;
}

QString inDays(int days)
{
    // Today is fixed, so the text depends only on the offset in days.
    const QDate today(2026, 3, 10);
    return RenewalOutlook::relativeText(today.addDays(days), today);
}

// The text is a function rather than a string, so it is made only after expectTexts has installed
// the language.
struct Case {
    const char *name;
    std::function<QString()> text;
    const char *expected;
};

void expectTexts(const char *language, std::initializer_list<Case> cases)
{
    // The chosen language stays installed for this scope only. The ASSERT stops the function when
    // installing fails, so no texts are compared in a language that was not installed.
    const fakes::ScopedLanguage chosen(language);
    ASSERT_TRUE(chosen.installed()) << language;
    for (const Case &c : cases)
        EXPECT_EQ(c.text(), QString::fromUtf8(c.expected)) << language << ": " << c.name;
}

TEST(Translation, GermanTextsAndPlurals)
{
    // German groups digits with a period, and each plural form must agree with its count. For
    // example, "1 Lizenz" but "5.000 Lizenzen".
    expectTexts("de_DE", {
        {"import summary, grouped", [] { return imported(5000).message(); }, "5.000 Lizenzen importiert."},
        {"import summary, one", [] { return imported(1, 2).message(); }, "1 Lizenz importiert. 2 Duplikate übersprungen."},
        {"reminder, one", [] { return RenewalReminders::renewingText(1, 7); }, "1 Lizenz wird diese Woche verlängert"},
        {"reminder, several", [] { return RenewalReminders::renewingText(3, 14); },
         "3 Lizenzen werden innerhalb von 2 Wochen verlängert"},
        {"renewal hint", [] { return inDays(3); }, "in 3 Tagen"},
        {"unlock reason", [] { return AuthenticationManager::unlockReason(); }, "Ihre gespeicherten Lizenzschlüssel entsperren"},
        {"sort order", [] { return title(LicenseSortOrder::Favorites); }, "Favoriten zuerst"},
        {"a blank name", [] { return LicenseItem().displayName(); }, "Unbenannte App"},
        {"no company", [] { return LicensePresentation::companyLine(LicenseItem()); }, "Keine Firma gespeichert"},
        {"a vault not opened", [] { return LicenseStore::openFailureText(QStringLiteral("(Grund)")); },
         "Ihr Tresor konnte nicht sicher geöffnet werden. (Grund)"},
        {"a damaged record", damagedVaultText,
         "Eintrag 1 des gespeicherten Tresors konnte nicht gelesen werden. Das erforderliche Element „id“ fehlt."},
        {"a JSON import refused", badJsonImportText, "Lizenz 1 der Datei: „favorite“ ist weder true noch false."},
        {"start at login waits for approval", [] { return LaunchAtLoginManager::approvalMessage(); },
         "Erlauben Sie Vantorel in den Autostart-Einstellungen Ihrer Arbeitsumgebung."},
    });
}

TEST(Translation, FrenchTextsAndPlurals)
{
    // French groups thousands with U+202F, a narrow no-break space, so the expected string spells
    // that character out.
    expectTexts("fr_FR", {
        {"import summary, grouped", [] { return imported(5000).message(); }, "5\u202f000 licences importées."},
        {"import summary, one", [] { return imported(1, 2).message(); }, "1 licence importée. 2 doublons ignorés."},
        {"reminder, one", [] { return RenewalReminders::renewingText(1, 7); }, "1 licence est renouvelée cette semaine"},
        {"reminder, several", [] { return RenewalReminders::renewingText(3, 14); },
         "3 licences sont renouvelées d’ici 2 semaines"},
        {"renewal hint", [] { return inDays(-1); }, "hier"},
        {"unlock reason", [] { return AuthenticationManager::unlockReason(); }, "Déverrouiller vos clés de licence enregistrées"},
        {"sort order", [] { return title(LicenseSortOrder::Favorites); }, "Favoris en premier"},
        {"a blank name", [] { return LicenseItem().displayName(); }, "App sans titre"},
        {"no key", [] { return LicensePresentation::noKeyText(); }, "Aucune clé enregistrée"},
        {"a vault not opened", [] { return LicenseStore::openFailureText(QStringLiteral("(raison)")); },
         "Votre coffre n’a pas pu être ouvert de manière sûre. (raison)"},
        {"a damaged record", damagedVaultText,
         "L’entrée 1 du coffre enregistré n’a pas pu être lue. Le membre obligatoire « id » est absent."},
        {"a JSON import refused", badJsonImportText, "Licence 1 du fichier : « favorite » n’est ni true ni false."},
    });
}

// English has only its plural forms to give; without them "1 licenses" would show.
TEST(Translation, EnglishCountsInTheSingularAndGroupsDigits)
{
    // The en_US cases check the singular forms and comma grouping.
    expectTexts("en_US", {
        {"import summary, grouped", [] { return imported(5000).message(); }, "Imported 5,000 licenses."},
        {"import summary, one", [] { return imported(1, 1).message(); }, "Imported 1 license. Skipped 1 duplicate."},
        {"reminder, one", [] { return RenewalReminders::renewingText(1, 1); }, "1 license renews tomorrow"},
        {"renewal hint", [] { return inDays(1); }, "tomorrow"},
    });
}

TEST(Translation, ALanguageWithoutATranslationIsEnglish)
{
    // ja_JP is expected to fall back to the English texts, both for a plain text and for a plural
    // one.
    expectTexts("ja_JP", {
        {"unlock reason", [] { return AuthenticationManager::unlockReason(); }, "Unlock your saved license keys"},
        {"reminder, one", [] { return RenewalReminders::renewingText(1, 7); }, "1 license renews this week"},
    });
}

// The placeholders a text carries: %1..%99 and %n/%Ln.
QSet<QString> placeholders(const QString &text)
{
    // The pattern matches an optional L followed by n or a number from 1 to 99. It is static, so
    // it is compiled once for every call.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:n|[1-9][0-9]?)"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured().remove(u'L'));
    return found;
}

// Every text of the German and French files is translated, in each plural form, and keeps
// the placeholders of its source: a missing %1 drops a name from the sentence.
TEST(TranslationFiles, EveryTextIsTranslatedWithItsPlaceholders)
{
    for (const char *language : {"de", "fr"}) {
        // The .ts translation sources are read from the source tree, not the compiled
        // translations, so every message and plural form can be inspected.
        QFile file(QStringLiteral(VANTOREL_SOURCE_DIR "/translations/vantorel_%1.ts").arg(QString::fromLatin1(language)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        QXmlStreamReader xml(&file);
        int messages = 0;
        QString context;
        QString source;
        bool numerus = false;
        // The reader walks start elements in document order. The context name, the source and the
        // numerus flag stay set until the next element of the same kind replaces them, so each
        // translation is compared with the source read just before it.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = xml.name();
            const auto where = [&] { return std::string(language) + ": " + context.toStdString() + ": " + source.toStdString(); };
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                // The numerus flag is reset at every message, so a plural does not carry over to
                // the message after it.
                numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            } else if (name == u"source") {
                source = xml.readElementText();
                // Each source counts as one message for the size check below.
                ++messages;
            } else if (name == u"translation") {
                // A translation marked unfinished fails, even when its text is present.
                EXPECT_NE(xml.attributes().value(QStringLiteral("type")), u"unfinished") << where();
                // A plural's forms are its children, each checked below.
                if (!numerus) {
                    // readElementText reads the translation's whole text. For a plural it is not
                    // called, so the reader goes on to visit the translation's numerusform
                    // children one by one.
                    EXPECT_EQ(placeholders(xml.readElementText()), placeholders(source)) << where();
                }
            } else if (name == u"numerusform") {
                EXPECT_EQ(placeholders(xml.readElementText()), placeholders(source)) << where();
            }
        }
        // A malformed file is reported, since a parse error would otherwise just end the loop.
        EXPECT_FALSE(xml.hasError()) << language << ": " << xml.errorString().toStdString();
        // A file that reads as empty or cut short would pass every check above with nothing in it,
        // so a minimum count of messages is required.
        EXPECT_GT(messages, 100) << language;
    }
}

} // namespace
