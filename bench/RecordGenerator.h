/*
 * Builds licence records from one splitmix64 stream held in m_state. records() calls record() for
 * serials 0, 1, 2 and so on in turn, and record() takes its draws through below(), pick() and
 * uuid() in a fixed order. Each record continues the stream where the previous one left off, so
 * record(i) depends on every earlier draw, and adding, removing or reordering a draw changes every
 * later record. The first N records are the same whatever count is asked for. generatedRecords()
 * keeps one vector per count for the life of the program, so benchmarks that share a size share
 * its records.
 */
#pragma once

#include "vault/LicenseItem.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace vantorel {

// Licence records that look like a real vault: names and companies with letters outside
// ASCII, e-mail addresses, websites, notes (some over several lines), keys, up to three
// tags, some purchase and renewal dates and icons. About 400 bytes of JSON each. The same
// seed gives the same records on every machine, so figures compare across runs.
class RecordGenerator {
public:
    // The seed is only the starting state; two generators built with equal seeds produce equal
    // streams and so equal records.
    explicit RecordGenerator(std::uint64_t seed = 0x5eed'1234'abcdULL) : m_state(seed) {}

    // Calls record() in serial order on this generator's stream; a count of zero gives an empty
    // vector. The reserve keeps the vector from reallocating while it grows.
    std::vector<LicenseItem> records(std::size_t count)
    {
        std::vector<LicenseItem> items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            items.push_back(record(i));
        return items;
    }

    // The serial appears only in the e-mail address; every other field comes from the stream, so
    // two calls with the same serial on one generator still differ.
    LicenseItem record(std::size_t serial)
    {
        static constexpr std::array appWords{
            u"Pixelmätor", u"Café", u"Ångström", u"Nóta", u"Zürich", u"Søren", u"Über", u"Straße",
            u"Œuvre", u"Ďalší", u"Ωmega", u"Kraków", u"Fjörd", u"Brûlée", u"Señal", u"Þing",
            u"Draft", u"Sync", u"Vector", u"Script", u"Mail", u"Audio", u"Photon", u"Ledger",
            u"Terminal", u"Backup", u"Notebook", u"Studio", u"Paint", u"Tabula", u"Orbit", u"Quill"};
        // Four of the twelve suffixes are empty, so about a third of the names get none; pick()
        // turns an empty literal into an empty QString, which the check below skips.
        static constexpr std::array appSuffixes{u"Pro", u"Studio", u"Lite", u"X", u"Plus", u"Suite",
                                                u"Editor", u"Manager", u"", u"", u"", u""};
        static constexpr std::array firstNames{u"Łukasz", u"José", u"Zoë", u"Björn", u"Chloé", u"Émile",
                                               u"Dvořák", u"Ingrid", u"Mateo", u"Aiko", u"Noémie",
                                               u"Olaf", u"Renée", u"Søren", u"Tomás", u"Yusuf"};
        static constexpr std::array companyWords{u"Wójcik", u"Müller", u"Ibáñez", u"Nørgaard", u"Lefèvre",
                                                 u"Kowalski", u"Hoffmann", u"Sørensen", u"Gonçalves",
                                                 u"Petrović", u"Yılmaz", u"Andersson"};
        static constexpr std::array companyForms{u"GmbH", u"Software Ltd", u"AB", u"S.A.", u"Labs",
                                                 u"& Söhne", u"Inc.", u"ApS"};
        static constexpr std::array domains{u"example.com", u"mail.example.org", u"posteo.example.de",
                                            u"example.net", u"firma.example.at"};
        static constexpr std::array tagWords{u"work", u"personal", u"design", u"audio", u"développement",
                                             u"backup", u"family", u"subscription", u"lifetime", u"büro"};
        static constexpr std::array noteSentences{
            u"Bought in the spring sale; upgrade price applies.", u"Tied to the work laptop: deactivate first.",
            u"Seat 2 of 5 in the team plan.", u"Export the settings before moving machines.",
            u"Educational discount — keep the student card.", u"Support: Frau Müller, two working days.",
            u"Key came in the second e-mail.", u"Includes the plug-in bundle until December."};

        LicenseItem item;
        item.id = uuid();
        // The two words are drawn independently, so a name such as "Café Café" can occur.
        item.appName = pick(appWords) + QLatin1Char(' ') + pick(appWords);
        if (const QString suffix = pick(appSuffixes); !suffix.isEmpty())
            item.appName += QLatin1Char(' ') + suffix;
        // One name in four ends in a number from 1 to 20.
        if (below(4) == 0)
            item.appName += QStringLiteral(" %1").arg(below(20) + 1);

        const QString first = pick(firstNames);
        const QString last = pick(companyWords);
        item.company = last + QLatin1Char(' ') + pick(companyForms);
        // For first name "Zoë", company word "Müller" and serial 7, folding and lowering give
        // "zoe.muller+7@" followed by the drawn domain.
        item.email = asciiFolded(first).toLower() + QLatin1Char('.') + asciiFolded(last).toLower()
                     + QStringLiteral("+%1@").arg(serial) + pick(domains);
        item.website = QStringLiteral("https://") + asciiFolded(item.appName.section(QLatin1Char(' '), 0, 1))
                                                          .toLower()
                                                          .replace(QLatin1Char(' '), QLatin1Char('-'))
                       + QStringLiteral(".example.com");

        // A quarter without notes, the rest one or two sentences, half of the pairs on two lines.
        const std::uint64_t notesKind = below(20);
        // notesKind 0 to 4 (5 of 20) gives no notes, 5 to 13 (9 of 20) gives one sentence and 14
        // to 19 (6 of 20) gives two.
        const int sentences = notesKind < 5 ? 0 : notesKind < 14 ? 1 : 2;
        const std::size_t firstSentence = below(noteSentences.size());
        for (int i = 0; i < sentences; ++i) {
            // A separator is drawn only between sentences, so a single sentence never starts with
            // a space or a line break.
            if (i)
                item.notes += below(2) ? QStringLiteral("\n") : QStringLiteral(" ");
            // The second sentence is the one after the first, wrapping from the last entry back to
            // the first.
            item.notes += QString::fromUtf16(noteSentences[(firstSentence + std::size_t(i)) % noteSentences.size()]);
        }

        // The string holds exactly 32 letters, so below(32) always indexes a letter and never the
        // terminating NUL. The key is five groups of five joined by dashes, 29 characters.
        static constexpr char keyAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        for (int group = 0; group < 5; ++group) {
            if (group)
                item.licenseKey += QLatin1Char('-');
            for (int i = 0; i < 5; ++i)
                item.licenseKey += QLatin1Char(keyAlphabet[below(32)]);
        }
        // The key is drawn before it is cleared, so records without a key use up the same draws
        // and the fields after it stay unchanged.
        if (below(10) == 0)
            item.licenseKey.clear();

        // Up to three tags are taken with a stride of 3 through the ten words; because 3 and 10
        // share no factor, no tag repeats. A firstTag of 8 gives words 8, 1 and 4.
        const int tagCount = int(below(4));
        const std::size_t firstTag = below(tagWords.size());
        for (int i = 0; i < tagCount; ++i)
            item.tags.append(QString::fromUtf16(tagWords[(firstTag + std::size_t(i) * 3) % tagWords.size()]));

        // Seconds since 2001 with sub-second parts, as a clock writes them: 2015 to 2024.
        const double created = 450'000'000.0 + double(below(300'000'000)) + double(below(1'000'000)) / 1e6;
        // updatedAt follows createdAt by up to 50,000,000 seconds plus a fraction, so it is never
        // earlier.
        item.createdAt = Timestamp(created);
        item.updatedAt = Timestamp(created + double(below(50'000'000)) + double(below(1'000'000)) / 1e6);
        // Six records in ten get a purchase date up to 30 days before creation, in whole seconds.
        if (below(10) < 6)
            item.purchaseDate = Timestamp(created - double(below(86'400 * 30)));
        // Three in ten renew exactly 365 days of 86,400 seconds after creation.
        if (below(10) < 3)
            item.renewalDate = Timestamp(created + 86'400.0 * 365);
        item.isFavorite = below(10) == 0;
        // One record in four names an icon after its own id.
        if (below(4) == 0)
            item.iconFilename = item.idText() + QStringLiteral(".png");
        return item;
    }

private:
    // splitmix64: tiny, and the same sequence everywhere (unlike the standard distributions).
    std::uint64_t next()
    {
        // The state advances by a fixed increment on every call; the shifts and multiplications
        // that follow only mix the bits of that new state.
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // The modulo leaves a bias too small to matter at these bounds. A bound of zero would divide
    // by zero, and no caller passes one.
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }

    template<typename Array>
    QString pick(const Array &words)
    {
        // The arrays hold char16_t string literals, which are converted to QString here.
        return QString::fromUtf16(words[below(words.size())]);
    }

    QUuid uuid()
    {
        // Each id uses two draws, high for the first eight bytes and low for the last eight.
        const std::uint64_t high = next();
        const std::uint64_t low = next();
        // Version 4, RFC 4122 variant, like QUuid::createUuid().
        return QUuid(std::uint32_t(high >> 32), std::uint16_t(high >> 16),
                     std::uint16_t((high & 0x0fff) | 0x4000), std::uint8_t(((low >> 56) & 0x3f) | 0x80),
                     std::uint8_t(low >> 48), std::uint8_t(low >> 40), std::uint8_t(low >> 32),
                     std::uint8_t(low >> 24), std::uint8_t(low >> 16), std::uint8_t(low >> 8), std::uint8_t(low));
    }

    // The letters of a name as an address or a host name would spell them.
    static QString asciiFolded(const QString &text)
    {
        // NFKD splits an accented letter into its base letter and a combining mark, and only ASCII
        // letters, digits and spaces are kept: "Gonçalves" becomes "Goncalves". Letters without an
        // ASCII base are dropped, and an empty result becomes "app".
        QString folded;
        for (QChar c : text.normalized(QString::NormalizationForm_KD))
            if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char(' ')))
                folded += c;
        return folded.isEmpty() ? QStringLiteral("app") : folded;
    }

    std::uint64_t m_state;
};

// The generator's first `count` records, made once per program and count.
inline const std::vector<LicenseItem> &generatedRecords(std::int64_t count)
{
    // Each count is generated from the default seed, so the vector for 1,000 equals the first
    // 1,000 records of the one for 10,000. std::map never moves its nodes, so references returned
    // earlier stay valid as more counts are added.
    static std::map<std::int64_t, std::vector<LicenseItem>> made;
    auto &items = made[count];
    // A count of zero leaves its vector empty, so it is regenerated on each call, which costs
    // nothing.
    if (items.empty())
        items = RecordGenerator().records(std::size_t(count));
    return items;
}

} // namespace vantorel
