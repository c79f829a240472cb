// The labels' texts as every front end makes them: one per piece and per rest back to stock, in
// the words the caller gives.
#include "app/labels.h"
#include "support/plan_builders.h"

#include <gtest/gtest.h>

namespace reelcut::test {
namespace {

std::vector<std::pair<LabelStyle, std::string>> linesOf(const LabelText& label) {
    std::vector<std::pair<LabelStyle, std::string>> lines;
    for (const LabelTextLine& line : label.lines) {
        lines.emplace_back(line.style, line.text);
    }
    return lines;
}

// The words are placeholders the label fills in. The piece title's first two numbers come out as
// "1 von 1" for a drum's only piece. The drum line's %1 is one more than the drum's index (index 4
// shows as 5) and its %2 is the drum's length.
TEST(LabelTexts, ComeInTheCallersWordsWithTheirStyles) {
    LabelWords words;
    // The literal is split because "c" is a hex digit and would otherwise extend the \xBC escape
    // into one invalid escape.
    words.pieceOf = "St\xC3\xBC"
                    "ck %1 von %2";
    words.length = "L\xC3\xA4nge %1";
    words.drum = "Trommel %1 (%2)";
    words.restToStock = "Rest ins Lager";
    // Each drum has an index, a length, a reference, a rest, whether that rest goes back to stock,
    // and its pieces (length, order row, reference). The drum of index 6 keeps 750 to stock but
    // has no pieces.
    const PlanSheet sheet{{sheetDrum(4, 2000, "shelf 4", 891, true, {{500, 1, "circuit A"}}),
                           sheetDrum(5, 1000, "", 5, false, {{995, 2, ""}}),
                           sheetDrum(6, 750, "idle", 750, true, {})}};
    const std::vector<LabelText> labels = planLabels(sheet, words);
    using S = LabelStyle;
    using Lines = std::vector<std::pair<LabelStyle, std::string>>;
    // Drum 4 gives two labels, its piece and its rest to stock. Drum 5 gives one, because its rest
    // of 5 is not kept. Drum 6 gives none.
    ASSERT_EQ(labels.size(), 3U);
    EXPECT_EQ(linesOf(labels[0]), (Lines{{S::Title, "St\xC3\xBC"
                                                    "ck 1 von 1"},
                                         {S::Length, "L\xC3\xA4nge 500"},
                                         {S::Reference, "circuit A"},
                                         {S::Plain, "Trommel 5 (2000)"},
                                         {S::Reference, "shelf 4"}}));
    // A rest label takes its title from restToStock and its length from the drum's rest, 891. It
    // has no piece reference, but it repeats the drum's lines.
    EXPECT_EQ(linesOf(labels[1]), (Lines{{S::Title, "Rest ins Lager"},
                                         {S::Length, "L\xC3\xA4nge 891"},
                                         {S::Plain, "Trommel 5 (2000)"},
                                         {S::Reference, "shelf 4"}}));
    EXPECT_TRUE(labels[1].rest);
    // No reference, no line; a drum without pieces gives no label, not even for its rest.
    EXPECT_EQ(linesOf(labels[2]), (Lines{{S::Title, "St\xC3\xBC"
                                                    "ck 1 von 1"},
                                         {S::Length, "L\xC3\xA4nge 995"},
                                         {S::Plain, "Trommel 6 (1000)"}}));
    EXPECT_FALSE(labels[2].rest);
    // text() joins the lines with "\n" and adds no newline after the last.
    EXPECT_EQ(labels[2].text(), "St\xC3\xBC"
                                "ck 1 von 1\nL\xC3\xA4nge 995\nTrommel 6 (1000)");
}

} // namespace
} // namespace reelcut::test
