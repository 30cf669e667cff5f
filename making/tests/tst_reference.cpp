/*
 * Checks the search for the reference colour nearest to a given one, and how the match is written
 * for display and for copying. Small hand-made lists test names, exact matches and the spelling of
 * each syntax, while a full list is compared with a plain search over all its colours. Distances
 * are reckoned again in OKLab, so the search is judged by its result and not by its method.
 * ReferenceColors is built from a list of colours and a syntax, its nearest gives an optional
 * match, and the formatting functions turn that match into text. The _data slots supply the rows
 * for the slots of the same name.
 */
#include "Reckon.h"
#include "making/ReferenceColors.h"

#include <QTest>

#include <cmath>
#include <limits>

using huemix::ReferenceSyntax;

// Needed for the syntax to travel as a test column, in addColumn and QFETCH.
Q_DECLARE_METATYPE(ReferenceSyntax)

class TestReference final : public QObject {
    Q_OBJECT
private slots:
    void nearest_data();
    void nearest();
    void syntax_data();
    void syntax();
    void unnamedByItsCode_data();
    void unnamedByItsCode();
    void nearestOfTenThousand();
    void limitsAndTies();
};

namespace {

// Built afresh at each call. The names already carry their dashes, so in the CSS syntax they must
// be shown as they stand, without a second pair.
std::vector<huemix::NamedColor> brand()
{
    return {{reckon::rgb(0x3B82F6), QStringLiteral("--brand-500")},
            {reckon::rgb(0x2563EB), QStringLiteral("--brand-600")},
            {reckon::rgb(0xF3F4F6), QStringLiteral("--grey-100")},
            {reckon::rgb(0xEF4444), QStringLiteral("--red-500")}};
}

// A fixed sequence of colours, the same on every run.
huemix::Color nthColor(quint32& state)
{
    // A linear congruential step that wraps at 32 bits, which unsigned arithmetic defines. The
    // state is the caller's and moves on with each call, so one seed gives one running sequence.
    state = state * 1664525u + 1013904223u;
    // Drops the lowest eight bits and keeps the 24 above them, because the low bits of such a
    // generator repeat after very few steps.
    return huemix::Color(std::uint32_t(state >> 8) & 0xFFFFFF);
}

} // namespace

void TestReference::nearest_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exact");
    QTest::newRow("a token's own colour") << 0x3B82F6u << QStringLiteral("--brand-500") << true;
    // Off by 4, 4 and 6 in the three channels: close enough to pick the same token, yet no exact
    // match. Exact means the very same colour, not merely one that looks alike.
    QTest::newRow("a little off it") << 0x3F86F0u << QStringLiteral("--brand-500") << false;
    QTest::newRow("darker, the next token") << 0x2060E0u << QStringLiteral("--brand-600") << false;
    QTest::newRow("white, the light grey") << 0xFFFFFFu << QStringLiteral("--grey-100") << false;
    QTest::newRow("orange, red") << 0xF97316u << QStringLiteral("--red-500") << false;
}

// The distance shown is deltaEOK times 100, computed here.
void TestReference::nearest()
{
    QFETCH(uint, color);
    QFETCH(QString, name);
    QFETCH(bool, exact);
    const huemix::ReferenceColors references(brand(), ReferenceSyntax::CssCustomProperty);
    const std::optional<huemix::NearestReference> nearest = references.nearest(reckon::rgb(color));
    QVERIFY(nearest);
    QCOMPARE(nearest->name, name);
    QCOMPARE(nearest->exact, exact);
    // Looks up by name the colour the expected token has, so the distance below is measured to the
    // right answer even if the search returned another.
    huemix::Color reference;
    for (const huemix::NamedColor& c : brand())
        if (c.name == name)
            reference = c.color;
    const double distance = reckon::distance(reckon::oklab(reckon::rgb(color)), reckon::oklab(reference));
    QVERIFY(std::abs(nearest->distance - distance) < 1e-6);
    // An exact match shows no figure. Otherwise the raw distance is scaled for display only: 0.034
    // would read ΔE 3.4, while nearest->distance stays 0.034.
    const QString shown = exact ? QStringLiteral("= ") + name
                                : QStringLiteral("≈ %1, ΔE %2").arg(name, QString::number(distance * 100, 'f', 1));
    QCOMPARE(huemix::formatNearestReference(*nearest, ReferenceSyntax::CssCustomProperty), shown);
}

void TestReference::syntax_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ReferenceSyntax>("syntax");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copy");
    // Shown and copied text differ by syntax. CSS copies a var() call and design tokens a
    // reference in braces, while SCSS, Tailwind and plain names copy what they show. Names given
    // with and without their marks must end up the same, so no mark is doubled or lost.
    QTest::newRow("CSS, as the file writes it") << QStringLiteral("--brand-500") << ReferenceSyntax::CssCustomProperty
                                                << QStringLiteral("--brand-500") << QStringLiteral("var(--brand-500)");
    QTest::newRow("CSS, without its dashes") << QStringLiteral("brand-500") << ReferenceSyntax::CssCustomProperty
                                             << QStringLiteral("--brand-500") << QStringLiteral("var(--brand-500)");
    QTest::newRow("SCSS") << QStringLiteral("$brand-500") << ReferenceSyntax::Scss << QStringLiteral("$brand-500")
                          << QStringLiteral("$brand-500");
    QTest::newRow("SCSS, without its dollar") << QStringLiteral("brand-500") << ReferenceSyntax::Scss
                                              << QStringLiteral("$brand-500") << QStringLiteral("$brand-500");
    QTest::newRow("design token") << QStringLiteral("color.brand.500") << ReferenceSyntax::DesignToken
                                  << QStringLiteral("color.brand.500") << QStringLiteral("{color.brand.500}");
    QTest::newRow("design token, as a reference already")
        << QStringLiteral("{color.brand.500}") << ReferenceSyntax::DesignToken << QStringLiteral("color.brand.500")
        << QStringLiteral("{color.brand.500}");
    QTest::newRow("Tailwind") << QStringLiteral("brand-500") << ReferenceSyntax::Tailwind << QStringLiteral("brand-500")
                              << QStringLiteral("brand-500");
    QTest::newRow("GIMP palette") << QStringLiteral("Brand 500") << ReferenceSyntax::Plain
                                  << QStringLiteral("Brand 500") << QStringLiteral("Brand 500");
}

void TestReference::syntax()
{
    QFETCH(QString, name);
    QFETCH(ReferenceSyntax, syntax);
    QFETCH(QString, shown);
    QFETCH(QString, copy);
    QCOMPARE(huemix::referenceShownName(name, syntax), shown);
    QCOMPARE(huemix::referenceCopyText(name, syntax), copy);
    // Filled in by hand with no search behind it, which tests the wording alone. With exact set,
    // the text needs no distance, so that field is left as it is.
    huemix::NearestReference nearest;
    nearest.name = name;
    nearest.exact = true;
    QCOMPARE(huemix::formatNearestReference(nearest, syntax), QStringLiteral("= ") + shown);
}

void TestReference::unnamedByItsCode_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<ReferenceSyntax>("syntax");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copy");
    QTest::newRow("a JASC palette's, exact")
        << 0x3B82F6u << ReferenceSyntax::Plain << QStringLiteral("= #3B82F6") << QStringLiteral("#3B82F6");
    // The expected text stops before the number, which is why the test compares only the start of
    // the string. The distance itself is checked in nearest().
    QTest::newRow("near") << 0x3F86F0u << ReferenceSyntax::Plain << QStringLiteral("≈ #3B82F6, ΔE ")
                          << QStringLiteral("#3B82F6");
    QTest::newRow("a blank name in CSS") << 0x3B82F6u << ReferenceSyntax::CssCustomProperty
                                         << QStringLiteral("= #3B82F6") << QStringLiteral("#3B82F6");
    QTest::newRow("the named one beside it")
        << 0xEF4444u << ReferenceSyntax::Plain << QStringLiteral("= red") << QStringLiteral("red");
}

// A colour without a name is shown and copied by its code, never as "= ".
void TestReference::unnamedByItsCode()
{
    QFETCH(uint, color);
    QFETCH(ReferenceSyntax, syntax);
    QFETCH(QString, shown);
    QFETCH(QString, copy);
    // Plain gets an empty name and the other syntax a single blank, and both must count as
    // unnamed. In CSS this also keeps the copied text a bare code instead of a var() around
    // nothing.
    const huemix::ReferenceColors references(
        {{reckon::rgb(0x3B82F6), syntax == ReferenceSyntax::Plain ? QString() : QStringLiteral(" ")},
         {reckon::rgb(0xEF4444), QStringLiteral("red")}},
        syntax);
    const std::optional<huemix::NearestReference> nearest = references.nearest(reckon::rgb(color));
    QVERIFY(nearest);
    QVERIFY2(huemix::formatNearestReference(*nearest, syntax).startsWith(shown),
             qPrintable(huemix::formatNearestReference(*nearest, syntax)));
    // Works from the match and not from a name, since the match holds the colour that stands in
    // for a missing name.
    QCOMPARE(huemix::nearestReferenceCopyText(*nearest, syntax), copy);
}

// The most a file may give, against a search of every colour made here.
void TestReference::nearestOfTenThousand()
{
    quint32 state = 29;
    std::vector<huemix::NamedColor> colors;
    for (int i = 0; i < huemix::kMaxReferenceColors; ++i)
        colors.push_back({nthColor(state), QStringLiteral("c-%1").arg(i)});
    const huemix::ReferenceColors references(colors, ReferenceSyntax::Tailwind);
    QCOMPARE(references.size(), huemix::kMaxReferenceColors);
    std::vector<reckon::Triple> labs;
    for (const huemix::NamedColor& reference : colors)
        labs.push_back(reckon::oklab(reference.color));
    // The queries go on from where the stored colours left the state, so they are fresh draws from
    // the same sequence. For each, the smallest distance over the whole list is the answer to
    // meet.
    for (int q = 0; q < 200; ++q) {
        const huemix::Color color = nthColor(state);
        const reckon::Triple lab = reckon::oklab(color);
        double best = std::numeric_limits<double>::infinity();
        for (const reckon::Triple& reference : labs)
            best = std::min(best, reckon::distance(lab, reference));
        const std::optional<huemix::NearestReference> nearest = references.nearest(color);
        QVERIFY(nearest);
        // Compares distances and not names or indices: two references may lie equally near, and
        // either would be a right answer here. Which one wins a tie is settled in limitsAndTies.
        QVERIFY2(std::abs(nearest->distance - best) < 1e-6, qPrintable(QString::number(q)));
    }
}

// No more than the most kept; the first of a file's equal colours named;
// nothing at all from no colours.
void TestReference::limitsAndTies()
{
    // One entry more than is kept, all of the same colour, so every one of them is equally near to
    // the query.
    std::vector<huemix::NamedColor> colors(std::size_t(huemix::kMaxReferenceColors) + 1,
                                           {reckon::rgb(0x102030), QStringLiteral("same")});
    colors[0].name = QStringLiteral("first");
    const huemix::ReferenceColors references(colors, ReferenceSyntax::Plain);
    QCOMPARE(references.size(), huemix::kMaxReferenceColors);
    // The query differs by one in blue, so the tie has to be settled on the path for near colours
    // and not by an exact match. Index 0 must win, the only entry named otherwise.
    QCOMPARE(references.nearest(reckon::rgb(0x102031))->name, QStringLiteral("first"));
    QCOMPARE(references.nearest(reckon::rgb(0x102031))->index, 0);
    // A default-built list and one built from no colours are both empty, and asking for the
    // nearest then gives no value.
    QVERIFY(!huemix::ReferenceColors().nearest(reckon::rgb(0)));
    QVERIFY(huemix::ReferenceColors({}, ReferenceSyntax::Scss).isEmpty());
}

QTEST_GUILESS_MAIN(TestReference)
#include "tst_reference.moc"
