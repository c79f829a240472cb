// Several cable types in one run: groups, look-alike names, and plans that equal separate runs.
#include "app/after_run.h"
#include "app/cable_groups.h"
#include "app/cut_list.h"
#include "app/grouped_run.h"
#include "app/labels.h"
#include "engine/fast_engine.h"
#include "support/plan_rules.h"
#include "support/test_support.h"
#include "tables/table_file.h"

#include <gtest/gtest.h>
#include <random>

namespace reelcut::test {
namespace {

// ReferencedRow takes the reference before the cable; row takes them the other way round so most
// calls can leave the reference out.
ReferencedRow row(std::int64_t number, std::int32_t length, std::string cable,
                  std::string reference = {}) {
    return ReferencedRow{number, length, std::move(reference), std::move(cable)};
}

/// The engine's rows of referenced rows.
std::vector<InputRow> inputsOf(const std::vector<ReferencedRow>& rows) {
    std::vector<InputRow> inputs;
    for (const ReferencedRow& each : rows) {
        // Numbers are narrowed to 32 bits; the engine's rows keep only number and length, dropping
        // reference and cable.
        inputs.push_back(InputRow{static_cast<std::int32_t>(each.number), each.length});
    }
    return inputs;
}

struct TypedJob {
    CuttingJob job;
    JobAtStart start;
};

TypedJob typedJob(std::vector<ReferencedRow> stock, std::vector<ReferencedRow> order,
                  CutSettings settings = {}) {
    TypedJob typed;
    typed.job = CuttingJob{settings, inputsOf(stock), inputsOf(order)};
    // Both halves are built from the same rows in the same order, so an index into the engine's
    // rows also indexes the referenced rows.
    typed.start = JobAtStart{settings, std::move(stock), std::move(order)};
    return typed;
}

std::shared_ptr<const CalculatedPlan> planned(const TypedJob& typed, PlanControl control = {},
                                              CuttingEngine* engine = nullptr,
                                              const RunOptions& options = {}) {
    // A local engine is used only when the caller passes none; a failed run is recorded by the
    // EXPECT and returned as nullptr, which the tests then ASSERT on.
    FastCuttingEngine own;
    auto plan =
        runPlan(engine != nullptr ? *engine : own, typed.job, typed.start, options, control);
    EXPECT_TRUE(plan.ok()) << plan.status().message();
    return plan.ok() ? std::move(plan).value() : nullptr;
}

/// The plan's rows of one cable type.
std::vector<ResultRow> rowsOf(const CalculatedPlan& plan, const PlanSection& section) {
    // A section owns rowCount consecutive plan rows starting at firstRow.
    const auto first = plan.rows().begin() + static_cast<std::ptrdiff_t>(section.firstRow);
    return {first, first + static_cast<std::ptrdiff_t>(section.rowCount)};
}

std::vector<std::string> groupNames(const std::vector<CableGroup>& groups) {
    std::vector<std::string> names;
    for (const CableGroup& group : groups) {
        names.push_back(group.cable);
    }
    return names;
}

TEST(CableGroups, OrderTypesFirstThenStockOnlyTypesAndTheUntypedRowsAsAGroup) {
    const std::vector<ReferencedRow> stock{row(1, 1000, "B"), row(2, 500, ""), row(1, 700, "X"),
                                           row(3, 900, "A")};
    const std::vector<ReferencedRow> order{row(1, 300, "A"), row(2, 200, "B"), row(1, 100, "A"),
                                           row(1, 50, "")};
    const auto groups = cableGroups(stock, order);
    // Order types come first, in order of first appearance (A from row 0, B, then the untyped ""
    // from row 3); X, which appears only in the stock, comes last.
    EXPECT_EQ(groupNames(groups), (std::vector<std::string>{"A", "B", "", "X"}));
    // A's order rows are 0 and 2, its one drum is stock row 3, and the untyped group holds stock
    // row 1.
    EXPECT_EQ(groups[0].orderRows, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(groups[0].stockRows, (std::vector<std::size_t>{3}));
    EXPECT_EQ(groups[2].stockRows, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(groups[3].orderRows.empty());
    EXPECT_TRUE(usesCableTypes(stock, order));
    EXPECT_FALSE(usesCableTypes({row(1, 1000, "")}, {row(1, 100, "")}));
    // cableType trims spaces and tabs at both ends and keeps the inner space.
    EXPECT_EQ(cableType("  NYM-J 3x1.5 \t"), "NYM-J 3x1.5");
}

TEST(CableGroups, NamesThatDifferInCaseOrSpacesLookAlikeOthersDoNot) {
    const std::vector<ReferencedRow> order{row(1, 100, "NYM-J 3x1.5"), row(1, 100, "NYY-J 5x2.5"),
                                           row(1, 100, "nym-j 3x1,5")};
    const std::vector<ReferencedRow> stock{row(1, 900, "nym-j  3x1.5"), row(1, 900, "NYM-J 3x1.5"),
                                           row(1, 900, "nyy-j 5X2.5"), row(1, 900, "NYYJ 5x2.5"),
                                           row(1, 900, "H07RN-F")};
    // Names that differ only in case or spacing are look-alikes, order name first: the doubled
    // space and 5X match, while the comma in 3x1,5 and the missing hyphen in NYYJ do not. H07RN-F
    // has nothing to match.
    EXPECT_EQ(lookAlikeCableTypes(stock, order),
              (std::vector<std::vector<std::string>>{{"NYM-J 3x1.5", "nym-j  3x1.5"},
                                                     {"NYY-J 5x2.5", "nyy-j 5X2.5"}}));
    // Identical names are one type, never look-alikes of each other.
    EXPECT_TRUE(lookAlikeCableTypes({row(1, 900, "A")}, {row(1, 100, "A")}).empty());
}

// Beyond ASCII: letter case of every script, and the spaces a spreadsheet pastes.
TEST(CableGroups, LookAlikeNamesAreFoundWithUnicodeCaseAndSpaces) {
    const struct {
        const char* first;
        const char* second;
        bool alike;
    } cases[] = {
        {"GRÜN 3x1.5", "grün 3x1.5", true},
        {"ŻÓŁTY", "żółty", true},
        {"KABEL Σ", "kabel σ", true},
        {"NYM-J\u00A03x1.5", "NYM-J 3x1.5", true}, // a no-break space inside
        {"NYM-J\u202F3x1.5", "nym-j3x1.5", true},  // a narrow one
        {"NYM-J 3x1.5", "NYM-J 3x2.5", false},
        {"GRÜN", "GRUN", false},
        {"NYM-J \xE9", "NYM-J \xC9", false}, // bytes that are not UTF-8 are compared as they are
    };
    for (const auto& c : cases) {
        const auto found = lookAlikeCableTypes({row(1, 900, c.first)}, {row(1, 100, c.second)});
        EXPECT_EQ(found.size(), c.alike ? 1U : 0U) << c.first << " / " << c.second;
    }
}

TEST(CableGroups, OuterSpacesOfEveryKindAreTrimmed) {
    // Unicode spaces such as no-break, ideographic and thin ones are trimmed at the ends, while a
    // no-break space inside the name stays.
    EXPECT_EQ(cableType("NYM-J 3x1.5\u00A0"), "NYM-J 3x1.5");
    EXPECT_EQ(cableType("\u3000\u00A0 NYM-J\u00A03x1.5 \t\u2009"), "NYM-J\u00A03x1.5");
    EXPECT_EQ(cableType("\u00A0"), "");
    EXPECT_EQ(cableType("NYM \xC2"), "NYM \xC2"); // a sequence cut short stays
    // A type with a trailing no-break space is the same type, not a look-alike of it.
    const auto groups = cableGroups({row(1, 900, cableType("A\u00A0"))}, {row(1, 100, "A")});
    EXPECT_EQ(groups.size(), 1U);
}

/// A job of `types` types (some rows without one), drawn from a seed.
TypedJob randomTypedJob(unsigned seed, int types) {
    // Seeded mt19937 makes each job reproducible per seed. typeName draws 0 to types and maps the
    // top value to no type, so about one row in types + 1 is untyped.
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto typeName = [&]() -> std::string {
        const int type = pick(0, types);
        return type == types ? std::string() : "T" + std::to_string(type);
    };
    std::vector<ReferencedRow> stock;
    std::vector<ReferencedRow> order;
    for (int i = pick(3, 12); i > 0; --i) {
        // Drums run from 400 to 2000 in steps of 50; an order length is 0 with a chance of 1 in
        // 10, and otherwise 50 to 750 in steps of 25.
        stock.push_back(row(pick(1, 4), pick(8, 40) * 50, typeName(), "D" + std::to_string(i)));
    }
    for (int i = pick(3, 15); i > 0; --i) {
        // Now and then a row of length 0, which no type may lose.
        order.push_back(row(pick(1, 6), pick(0, 9) == 0 ? 0 : pick(2, 30) * 25, typeName()));
    }
    // Now and then a type ordered with no drum in stock, and one only in the stock, each with a
    // row of length 0 too.
    if (pick(0, 1) == 1) {
        order.push_back(row(pick(1, 3), pick(2, 30) * 25, "Ordered only"));
        order.push_back(row(2, 0, "Ordered only"));
    }
    if (pick(0, 1) == 1) {
        stock.push_back(row(pick(1, 3), pick(8, 40) * 50, "Stock only"));
        stock.push_back(row(1, 0, "Stock only"));
    }
    CutSettings settings;
    // Random cut losses check that grouping keeps the job's settings for every type.
    settings.fixedCutLoss = pick(0, 10);
    settings.variableCutLoss = pick(0, 5);
    return typedJob(std::move(stock), std::move(order), settings);
}

TEST(GroupedRun, EachTypeIsPlannedAsASeparateRunOfItsRowsAndNeverMixed) {
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeds 1 to 16 give 1 to 4 types, cycling with seed % 4.
        const TypedJob typed = randomTypedJob(seed, 1 + static_cast<int>(seed % 4));
        const auto plan = planned(typed);
        ASSERT_TRUE(plan);
        ASSERT_TRUE(plan->hasCableTypes());
        const auto groups = cableGroups(typed.start.stock, typed.start.order);
        // The plan must hold one section per group, in the same order.
        ASSERT_EQ(plan->sections().size(), groups.size());
        std::int64_t placed = 0;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const PlanSection& section = plan->sections()[i];
            EXPECT_EQ(section.cable, groups[i].cable);
            // The same rows, counters and summary as a run of the type's rows alone.
            const CuttingJob alone = groupJob(typed.job, groups[i]);
            FastCuttingEngine engine;
            // Each type's rows are planned alone with a fresh engine; the grouped plan must give
            // identical rows and the same calculation count.
            const auto separate = runCalculation(engine, alone);
            ASSERT_TRUE(separate.ok());
            const std::vector<ResultRow> rows = rowsOf(*plan, section);
            EXPECT_EQ(rows, separate->rows);
            EXPECT_EQ(section.totalCalcs, separate->totalCalcs);
            // Summaries are compared only when the separate run ran, since a type with no drum or
            // no order is not run.
            if (separate->ran) {
                EXPECT_EQ(section.summary, separate->summary);
            }
            EXPECT_EQ(planViolations(alone, rows), std::vector<std::string>{});
            placed += section.summary.figures.placedLength;
            // Every piece ordered of the type is placed or left, every drum used or left: in a
            // type that was planned as in one that was not (no drum, or no order).
            std::int64_t ordered = 0;
            for (const InputRow& each : alone.order) {
                // A missing or negative number counts as no pieces ordered.
                ordered += std::max(each.number.value_or(0), 0);
            }
            const PlanFigures& figures = section.summary.figures;
            EXPECT_EQ(figures.piecesPlaced + figures.piecesUnplaced, ordered) << section.cable;
            std::int64_t left = 0;
            for (const CountedLength& each : section.summary.remainingOrder) {
                left += each.Number;
            }
            EXPECT_EQ(left, figures.piecesUnplaced) << section.cable;
            if (!separate->ran) {
                // For a type that was not run, every drum and every ordered piece remains, grouped
                // by length.
                EXPECT_EQ(section.summary.remainingStock, piecesByLength(alone.stock, false));
                EXPECT_EQ(section.summary.remainingOrder, piecesByLength(alone.order, true));
            }
        }
        // The whole plan's placed length is the sum of its sections'.
        EXPECT_EQ(plan->outcome().summary.figures.placedLength, placed);
        // Every piece comes from an order row of its drum's type.
        ASSERT_NE(plan->sheet(), nullptr) << plan->sheetStatus().message();
        for (const SheetDrum& drum : plan->sheet()->drums) {
            // Each drum on the sheet is traced back to its stock row, and every piece to its order
            // row, all of the same cable.
            EXPECT_EQ(plan->cableOfRow(drum.resultRow), typed.start.stock[drum.stockRow].cable);
            for (const SheetPiece& piece : drum.pieces) {
                EXPECT_EQ(typed.start.order[piece.orderRow].cable,
                          typed.start.stock[drum.stockRow].cable);
            }
        }
    }
}

TEST(GroupedRun, SideBySideGivesTheSerialPlan) {
    for (unsigned seed = 20; seed < 28; ++seed) {
        const TypedJob typed = randomTypedJob(seed, 6);
        PlanControl parallel;
        // Three workers, each with an engine from makeEngine, must reproduce the serial plan
        // exactly: rows, summary and calculation count.
        parallel.makeEngine = [] { return std::make_unique<FastCuttingEngine>(); };
        parallel.workers = 3;
        const auto serial = planned(typed);
        const auto sideBySide = planned(typed, parallel);
        ASSERT_TRUE(serial && sideBySide);
        EXPECT_EQ(sideBySide->rows(), serial->rows()) << "seed " << seed;
        EXPECT_EQ(sideBySide->outcome().summary, serial->outcome().summary);
        EXPECT_EQ(sideBySide->outcome().totalCalcs, serial->outcome().totalCalcs);
    }
}

TEST(GroupedRun, AnOrderTypeWithoutDrumsStaysUnplacedAndStockOnlyTypesStayUntouched) {
    const TypedJob typed = typedJob({row(2, 1000, "A"), row(3, 800, "Spare")},
                                    {row(1, 400, "A"), row(2, 300, "Missing")});
    const auto plan = planned(typed);
    ASSERT_TRUE(plan);
    // The sections are A and Missing from the order, then Spare from the stock only.
    ASSERT_EQ(plan->sections().size(), 3u);
    const PlanSection& missing = plan->sections()[1];
    EXPECT_EQ(missing.cable, "Missing");
    EXPECT_TRUE(missing.noDrumInStock);
    // Missing has no drum, so both of its 300 pieces stay unplaced; A places its one 400 piece,
    // giving 1 placed and 2 unplaced overall.
    EXPECT_EQ(missing.summary.remainingOrder, (std::vector<CountedLength>{{2, 300}}));
    const PlanSection& spare = plan->sections()[2];
    EXPECT_FALSE(spare.noDrumInStock);
    EXPECT_EQ(spare.summary.remainingStock, (std::vector<CountedLength>{{3, 800}}));
    EXPECT_EQ(plan->outcome().summary.figures.piecesUnplaced, 2);
    EXPECT_EQ(plan->outcome().summary.figures.piecesPlaced, 1);
}

TEST(GroupedRun, OnlyTheTypesNamedArePlanned) {
    const TypedJob typed =
        typedJob({row(2, 1000, "A"), row(2, 1000, "B")}, {row(1, 400, "A"), row(1, 300, "B")});
    PlanControl control;
    // Only the types listed in cables are planned: one section and one row, cutting the 300 piece
    // of B.
    control.cables = {"B"};
    const auto plan = planned(typed, control);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->sections().size(), 1u);
    EXPECT_EQ(plan->sections()[0].cable, "B");
    ASSERT_EQ(plan->rows().size(), 1u);
    EXPECT_EQ(plan->rows()[0].pieces.size(), 1u);
    EXPECT_EQ(plan->rows()[0].pieces[0], 300);
}

// A job that names types keeps its Cable column in Result.dat when only rows without a type
// are cut, as when only those rows are planned.
TEST(GroupedRun, ResultFileHasTheCableColumnWhenNoCutRowHasAType) {
    TempFolder appDir;
    const TypedJob typed =
        typedJob({row(1, 1000, ""), row(1, 100, "A")}, {row(1, 400, ""), row(1, 300, "A")});
    PlanControl control;
    // The empty name selects the untyped rows. The 1000 drum cuts 400 and leaves 600, and the
    // Cable column stays, with an empty value, because the job names a type elsewhere.
    control.cables = {""};
    const auto plan = planned(typed, control, nullptr, RunOptions{appDir.path()});
    ASSERT_TRUE(plan);
    EXPECT_EQ(readBytes(resultFilePath(appDir.path())),
              "Drumrest\tDrum\tLengths\tTotal\tCable\r\n600\t1000\t400;\t400\t\r\n");
}

TEST(GroupedRun, ResultFileAndLogNameTheTypes) {
    TempFolder appDir;
    // The log folder is prepared before the run so that the engine's log can be written.
    ASSERT_TRUE(prepareLogFolder(appDir.path(), true).ok());
    const TypedJob typed = typedJob({row(1, 1000, "NYM-J 3x1.5"), row(1, 900, "")},
                                    {row(1, 400, "NYM-J 3x1.5"), row(1, 300, "")});
    FastCuttingEngine engine;
    engine.log().setEnabled(true);
    const auto plan = planned(typed, {}, &engine, RunOptions{appDir.path()});
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->resultSaved().ok());
    const std::string result = readBytes(resultFilePath(appDir.path()));
    EXPECT_EQ(result.substr(0, result.find("\r\n")), "Drumrest\tDrum\tLengths\tTotal\tCable");
    EXPECT_NE(result.find("\t400\tNYM-J 3x1.5\r\n"), std::string::npos) << result;
    const std::string log = readBytes(logFilePath(appDir.path()));
    const auto first = log.find("Cable: NYM-J 3x1.5\r\n");
    const auto second = log.find("Cable: (none)\r\n");
    // The typed section is logged first, at offset 0, and the untyped one after it as "(none)".
    EXPECT_EQ(first, 0u) << log.substr(0, 200);
    EXPECT_NE(second, std::string::npos);
    EXPECT_GT(second, first);
}

/// Presses Stop on its engine when the first drum is cut.
class StopAtFirstDrum : public EngineObserver {
public:
    CuttingEngine* engine = nullptr;
    // Called on each placement; engine must be set before planning starts.
    void placement(const ResultRow&) override { engine->requestStop(); }
};

TEST(GroupedRun, AStopEndsEveryTypeWithAValidPlanSoFar) {
    std::vector<ReferencedRow> stock;
    std::vector<ReferencedRow> order;
    // Twelve types, each with 20 stock rows of 40 drums and 20 order rows of 60 pieces; every
    // type's order lengths are distinct.
    for (int type = 0; type < 12; ++type) {
        const std::string name = "T" + std::to_string(type);
        for (int i = 0; i < 20; ++i) {
            stock.push_back(row(40, 3000 + 37 * i, name));
            order.push_back(row(60, 101 + 13 * i + type, name));
        }
    }
    const TypedJob typed = typedJob(std::move(stock), std::move(order));
    StopAtFirstDrum stopper;
    FastCuttingEngine engine(&stopper);
    stopper.engine = &engine;
    PlanControl control;
    // The stopping engine is passed in, while two workers make their own engines through
    // makeEngine.
    control.makeEngine = [] { return std::make_unique<FastCuttingEngine>(); };
    control.workers = 2;
    const auto plan = planned(typed, control, &engine);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->stopped());
    ASSERT_EQ(plan->sections().size(), 12u);
    // The types after the stop are not planned: all their drums and pieces remain.
    EXPECT_TRUE(plan->sections().back().stopped);
    EXPECT_EQ(plan->sections().back().rowCount, 0u);
    EXPECT_EQ(plan->sections().back().summary.remainingOrder.size(), 20u);
    const auto groups = cableGroups(typed.start.stock, typed.start.order);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const PlanSection& section = plan->sections()[i];
        const std::vector<ResultRow> rows = rowsOf(*plan, section);
        // Every section, even a partial one, must hold a valid plan of its group's rows.
        EXPECT_EQ(planViolations(groupJob(typed.job, groups[i]), rows), std::vector<std::string>{});
    }
    EXPECT_NE(plan->sheet(), nullptr);
}

TEST(GroupedRun, OptimiseBoundsEveryTypeAndTheWholeJobByTheirSum) {
    const TypedJob typed = randomTypedJob(5, 3);
    PlanControl control;
    control.method = PlanMethod::Optimise;
    control.limits = optimiseLimits(20);
    control.makeEngine = [] { return std::make_unique<FastCuttingEngine>(); };
    const auto plan = planned(typed, control);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(plan->bound());
    PlanProof sum;
    sum.proven = true;
    const auto groups = cableGroups(typed.start.stock, typed.start.order);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const PlanSection& section = plan->sections()[i];
        const CuttingJob alone = groupJob(typed.job, groups[i]);
        const std::vector<ResultRow> rows = rowsOf(*plan, section);
        EXPECT_EQ(planViolations(alone, rows), std::vector<std::string>{});
        if (!section.bound) {
            // A section without a bound is skipped; the whole plan's bound must equal the sum of
            // the rest, and it is proven only if each of them is.
            continue; // a type with nothing to cut
        }
        // The loss bound must never exceed the material actually lost.
        EXPECT_LE(section.bound->lossBound, section.bound->lostMaterial);
        sum.lostMaterial += section.bound->lostMaterial;
        sum.lossBound += section.bound->lossBound;
        sum.placeableLength += section.bound->placeableLength;
        sum.proven = sum.proven && section.bound->proven;
    }
    EXPECT_EQ(plan->bound()->lostMaterial, sum.lostMaterial);
    EXPECT_EQ(plan->bound()->lossBound, sum.lossBound);
    EXPECT_EQ(plan->bound()->placeableLength, sum.placeableLength);
    EXPECT_EQ(plan->bound()->proven, sum.proven);
}

/// Presses Stop at an optimisation's first news.
class StopAtFirstNews : public OptimiseObserver {
public:
    std::atomic<bool> stop{false};
    // The plan reads stop through control.stop, so the first progress report ends the
    // optimisation.
    void progress(OptimiseStage, const PlanScore&, const PlanBound&) override { stop = true; }
};

TEST(GroupedRun, AStopDuringOptimiseKeepsEveryTypesBestPlanSoFar) {
    const TypedJob typed = randomTypedJob(9, 4);
    StopAtFirstNews news;
    PlanControl control;
    control.method = PlanMethod::Optimise;
    control.limits = optimiseLimits(60);
    control.stop = &news.stop;
    control.observer = &news;
    const auto plan = planned(typed, control);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->stopped());
    ASSERT_TRUE(plan->bound());
    // The plan kept after the stop still carries a bound no greater than its actual loss.
    EXPECT_LE(plan->bound()->lossBound, plan->bound()->lostMaterial);
    const auto groups = cableGroups(typed.start.stock, typed.start.order);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const PlanSection& section = plan->sections()[i];
        const std::vector<ResultRow> rows = rowsOf(*plan, section);
        EXPECT_EQ(planViolations(groupJob(typed.job, groups[i]), rows), std::vector<std::string>{});
    }
}

TEST(GroupedRun, TheCutListAndTheLabelsNameTheCable) {
    const TypedJob typed =
        typedJob({row(1, 1000, "NYM-J 3x1.5", "D-1")}, {row(1, 400, "NYM-J 3x1.5", "site A")});
    const auto plan = planned(typed);
    ASSERT_TRUE(plan && plan->sheet());
    const std::string csv = cutListCsv(*plan->sheet());
    // With types the cut list gets a Cable column after the drum number, ahead of the drum
    // reference.
    EXPECT_NE(csv.find("Drum,Cable,Drum reference"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n1,NYM-J 3x1.5,D-1,1000,1,1,400,site A,"), std::string::npos) << csv;
    const auto labels = planLabels(*plan->sheet(), LabelWords{});
    ASSERT_FALSE(labels.empty());
    const auto& lines = labels.front().lines;
    // The label shows the cable name on a line of its own.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const LabelTextLine& line) { return line.text == "NYM-J 3x1.5"; }));
    // A plan without types keeps the cut list it always had.
    const auto plain = planned(typedJob({row(1, 1000, "", "D-1")}, {row(1, 400, "")}));
    ASSERT_TRUE(plain && plain->sheet());
    // No row has a type, so the cut list has no Cable column.
    EXPECT_EQ(cutListCsv(*plain->sheet()).find("Cable"), std::string::npos);
}

TEST(GroupedRun, AJobWithoutTypesIsPlannedWhole) {
    const TypedJob typed = typedJob({row(2, 1000, "")}, {row(1, 400, ""), row(1, 300, "")});
    const auto plan = planned(typed);
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->hasCableTypes());
    FastCuttingEngine engine;
    // A job without types runs as one calculation, with the same rows as a direct runCalculation.
    EXPECT_EQ(plan->rows(), runCalculation(engine, typed.job)->rows);
}

} // namespace
} // namespace reelcut::test
