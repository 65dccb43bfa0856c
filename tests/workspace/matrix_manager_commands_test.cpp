// The matrix manager's commands over a small store, with expected values worked out by hand.
#include "CommandTesting.h"
#include "workspace/commands/MatrixManagerCommands.h"

#include <deque>
#include <filesystem>

namespace grafida::testing {
namespace {

class MatrixManagerTest : public CommandTest {
protected:
    // Answers input boxes from a script and records what each started with.
    AskText Answers(std::vector<std::optional<std::string>> answers) {
        // The answers are moved into the lambda, which is mutable so that it can consume them
        // front to back. Once they run out, each further prompt gets std::nullopt.
        return [this, answers = std::move(answers)](
                   const std::string& caption, const std::string& prompt,
                   const std::string& value) mutable -> std::optional<std::string> {
            // Each prompt is recorded as caption|prompt|initial value, so tests can check what the
            // box started with.
            asked.push_back(caption + "|" + prompt + "|" + value);
            if (answers.empty())
                return std::nullopt;
            auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }
    // Prompts seen by every Answers lambda made in the current test.
    std::vector<std::string> asked;
};

TEST_F(MatrixManagerTest, SelectAllFollowsTwoOrMoreMatrices) {
    EXPECT_TRUE(MatrixManagerEntries(workspace).empty());
    Store("A_AD", {{0}});
    EXPECT_EQ(MatrixManagerEntries(workspace), Lines{"A_AD"});
    Store("A_DI", {{0}});
    // The "Select all" entry appears only once two or more matrices are listed.
    EXPECT_EQ(MatrixManagerEntries(workspace), (Lines{"A_AD", "A_DI", "Select all"}));
}

TEST_F(MatrixManagerTest, DisplayPrintsClujIndicesAndNamesTheWindow) {
    workspace.settings.Width = 4;
    workspace.settings.Decimals = 2;
    // Propane's Cluj distance matrix: IP = 1*2 + 1*1 + 2*1 = 5, IE over the two bonds = 2 + 2 = 4.
    Store("P_CjDi", {{0, 1, 1}, {2, 0, 2}, {1, 1, 0}});
    Store("P_AD", {{0, 1, 0}, {1, 0, 1}, {0, 1, 0}});
    const CommandResult one = DisplayMatrices(workspace, {"P_CjDi"}, window);
    EXPECT_EQ(one.caption, "P_CjDi.M");
    EXPECT_FALSE(one.discardWindow);
    // The last three lines: the two indices and a trailing blank line.
    const Lines tail(window.lines.end() - 3, window.lines.end());
    EXPECT_EQ(tail, (Lines{"IP_CjDi = 5.00", "IE_CjDi = 4.00", ""}));

    StringListTarget two;
    const CommandResult both = DisplayMatrices(workspace, {"P_CjDi", "P_AD"}, two);
    // Two matrices in one window leave the caption empty.
    EXPECT_EQ(both.caption, "");
    EXPECT_FALSE(both.discardWindow);

    StringListTarget none;
    // An empty selection prints nothing and closes the window.
    EXPECT_TRUE(DisplayMatrices(workspace, {}, none).discardWindow);
    EXPECT_TRUE(none.lines.empty());
}

TEST_F(MatrixManagerTest, DisplayAsksAboutAMissingAdjacencyMatrixAndAVanishedName) {
    Store("P_CjDi", {{0, 1, 1}, {2, 0, 2}, {1, 1, 0}});
    Store("Q_DI", {{0}});
    // No P_AD is stored, so displaying P_CjDi raises a question, and No is the answer.
    messages.reporter.answer = Answer::No;
    const CommandResult result = DisplayMatrices(workspace, {"P_CjDi", "Q_DI"}, window);
    EXPECT_EQ(messages.reporter.questions, Lines{"Adjacency matrix for P is missing\r\nContinue ?"});
    // IP is still printed; the IE line and the trailing blank are not.
    EXPECT_EQ(window.lines.back(), "IP_CjDi = 5.00");
    EXPECT_EQ(result.printed, Lines{"P_CjDi"}); // No ended the loop before Q_DI
    EXPECT_EQ(result.caption, "");              // the caption step was skipped

    messages.reporter.questions.clear();
    // Cancel on an unknown name closes the whole window.
    messages.reporter.answer = Answer::Cancel;
    StringListTarget other;
    EXPECT_TRUE(DisplayMatrices(workspace, {"gone", "Q_DI"}, other).discardWindow);
    EXPECT_EQ(messages.reporter.questions, Lines{"Matrix gone not found continue ?"});
}

TEST_F(MatrixManagerTest, DeleteRemovesOnlyMoleculesThatLostTheirLastMatrix) {
    for (const char* name : {"A", "B", "C", "D"})
        workspace.molecules.Append(name);
    Store("A_AD", {{0}});
    Store("A_DI", {{0}});
    // This stays attached to molecule "B", even though the case differs.
    Store("b_AD", {{0}}); // molecule names ignore letter case
    Store("D_AD", {{0}});
    // The unknown name is passed along with the real ones.
    DeleteMatrices(workspace, {"A_AD", "b_AD", "not stored"});
    EXPECT_EQ(StoredNames(), (Lines{"A_DI", "D_AD"}));
    // B lost its only matrix; C never had one and stays.
    EXPECT_EQ(workspace.molecules.Names(), (Lines{"A", "C", "D"}));

    // Deleting the last matrices also removes A and D; C, which never had a matrix, stays.
    DeleteMatrices(workspace, {"A_DI", "D_AD"});
    EXPECT_TRUE(workspace.matrices.Empty());
    EXPECT_EQ(workspace.molecules.Names(), Lines{"C"});
}

TEST_F(MatrixManagerTest, CopyRefusesTakenNamesInAnyCase) {
    Store("A_DI", {{1, 2}, {3, 4}});
    Store("B_DI", {{0}});
    const Lines entries = MatrixManagerEntries(workspace);
    // "SELECT ALL" is refused because it equals the list's "Select all" entry in another case.
    CopyMatrices(workspace, {"A_DI", "B_DI"}, entries, Answers({"a_di", "SELECT ALL"}));
    CopyMatrices(workspace, {"A_DI"}, entries, Answers({"new_name"}));
    // Cancelling the first prompt skips A_DI; B_DI is then copied as "Copy of B".
    CopyMatrices(workspace, {"A_DI", "B_DI"}, entries, Answers({std::nullopt, "Copy of B"}));
    EXPECT_EQ(messages.reporter.informations,
              (Lines{"Matrix with name a_di already exists", "Matrix with name SELECT ALL already exists",
                     "Matrix with name new_name already exists"}));
    EXPECT_EQ(StoredNames(), (Lines{"A_DI", "B_DI", "Copy of B"}));
    // The box opens with the source matrix's own name.
    EXPECT_EQ(asked.front(), "Enter new matrix name|Name|A_DI");
}

TEST_F(MatrixManagerTest, ScalarValuesAreReadWithAPointAndTakenInSinglePrecision) {
    Store("A_DI", {{0, 1}, {1, 0}});
    EXPECT_TRUE(ApplyScalar(workspace, ScalarOperation::Multiply, {"A_DI"}, Answers({"2.5"})));
    // A comma is not read as a decimal separator; the value is rejected and nothing is stored.
    EXPECT_TRUE(ApplyScalar(workspace, ScalarOperation::Multiply, {"A_DI"}, Answers({"2,5"})));
    EXPECT_EQ(messages.reporter.informations, Lines{"2,5 not a number"});
    // The result name carries the operation code and the value with two decimals.
    ASSERT_EQ(StoredNames(), (Lines{"A_DI", "A_DI_MUL2.50"}));
    // Item(1) is the second stored matrix; its entry (1, 2) is 1 × 2.5.
    EXPECT_EQ(workspace.matrices.Item(1).Get(1, 2), 2.5);

    // 0.1 is not exact in single precision: the stored sum shows the float's value.
    EXPECT_TRUE(ApplyScalar(workspace, ScalarOperation::Add, {"A_DI"}, Answers({"0.1"})));
    // The entry (1, 1) is 0 + 0.1f, widened to double, not 0.1.
    EXPECT_EQ(workspace.matrices.Find("A_DI_ADD0.10")->Get(1, 1), static_cast<double>(0.1f));

    // The box starts with the text entered last during the command.
    asked.clear();
    ApplyScalar(workspace, ScalarOperation::Subtract, {"A_DI", "A_DI_MUL2.50"}, Answers({"1", std::nullopt}));
    // The first box opens empty, and the second opens with the "1" just entered.
    EXPECT_EQ(asked, (Lines{"Enter number|Value|", "Enter number|Value|1"}));

    // Dividing by zero fails the command and reports an error.
    EXPECT_FALSE(ApplyScalar(workspace, ScalarOperation::Divide, {"A_DI"}, Answers({"0"})));
    EXPECT_EQ(messages.errors(), Lines{"Floating point division by zero"});
}

TEST_F(MatrixManagerTest, TransposeAndInverse) {
    Store("A_X", {{1, 2}, {3, 4}});
    Store("A_S", {{1, 2}, {2, 4}}); // singular
    Store("A_R", {{1, 2, 3}});
    EXPECT_TRUE(TransposeMatrices(workspace, {"A_X"}));
    // The entry (1, 2) of the transpose is the original's (2, 1) = 3.
    EXPECT_EQ(workspace.matrices.Find("A_TRANS_X")->Get(1, 2), 3.0);
    // A_R is 1×3, so the command fails there and A_S, the next name, is never transposed.
    EXPECT_FALSE(TransposeMatrices(workspace, {"A_R", "A_S"}));
    EXPECT_EQ(messages.errors(), Lines{"Error not a square matrix 'A_R'"});
    EXPECT_EQ(workspace.matrices.Find("A_TRANS_S"), nullptr);

    messages.reporter.answer = Answer::No;
    InvertMatrices(workspace, {"A_S", "A_X"});
    // Answering No after the singular A_S stops the loop before A_X.
    EXPECT_EQ(messages.reporter.questions, Lines{"System A_S is singular, \r\nContinue ?"});
    EXPECT_EQ(workspace.matrices.Find("A_INV_X"), nullptr);
    messages.reporter.answer = Answer::Yes;
    // Answering Yes skips A_S and goes on to invert A_X.
    InvertMatrices(workspace, {"A_S", "A_X"});
    // The inverse of (1 2; 3 4) is (-2 1; 1.5 -0.5).
    const TFLOATARRAY* inverse = workspace.matrices.Find("A_INV_X");
    ASSERT_NE(inverse, nullptr);
    EXPECT_NEAR(inverse->Get(2, 1), 1.5, 1e-12);
}

// Zero is "0.00", never "-0.00", and the columns line up with negative values,
// whatever the width setting.
TEST_F(MatrixManagerTest, EigenvaluesLineUpAndZeroHasNoSign) {
    workspace.settings.Width = 4;
    Store("P3", {{0, 1, 0}, {1, 0, 1}, {0, 1, 0}}); // the path: -1.41, 0, 1.41
    RecordedWindows windows;
    // The return value counts the matrices whose eigenvalues were printed.
    EXPECT_EQ(PrintMatrixEigenvalues(workspace, {"P3"}, windows), 1);
    EXPECT_EQ(windows.windows[0]->text.lines,
              (Lines{"P3", "- Eigenvalues are -", "1  1.41", "2  0.00", "3 -1.41"}));
}

TEST_F(MatrixManagerTest, EigenvaluesOfSymmetricMatricesOnly) {
    Store("A_AD", {{0, 1}, {1, 0}});
    Store("A_U", {{0, 1}, {0, 0}});
    RecordedWindows windows;
    // The non-symmetric A_U is skipped, so one matrix is counted and one window opens.
    EXPECT_EQ(PrintMatrixEigenvalues(workspace, {"A_AD", "A_U"}, windows), 1);
    ASSERT_EQ(windows.windows.size(), 1u);
    EXPECT_EQ(windows.windows[0]->caption, "A_AD_eigenvalues");
    EXPECT_EQ(windows.windows[0]->text.lines, (Lines{"A_AD", "- Eigenvalues are -", "1  1.00", "2 -1.00"}));
    EXPECT_EQ(messages.reporter.informations, Lines{"Eigenvalues for 1 matrices computed"});
}

TEST_F(MatrixManagerTest, CharacteristicPolynomialUsesRealPartsOnly) {
    // Eigenvalues of (0 -1; 1 0) are ±i: the real parts 0 and 0 give x² (1 0 0).
    Store("A_ROT", {{0, -1}, {1, 0}});
    // (2 1; 1 2) has eigenvalues 1 and 3: x² - 4x + 3.
    Store("A_S", {{2, 1}, {1, 2}});
    EXPECT_TRUE(PrintCharacteristicPolynomials(workspace, {"A_ROT", "A_S"}, window));
    EXPECT_EQ(window.lines,
              (Lines{"Coeficients for characteristic polynomial for matrix A_ROT is:", "1.00 0.00 0.00 ",
                     "Coeficients for characteristic polynomial for matrix A_S is:", "1.00 -4.00 3.00 "}));
}

TEST_F(MatrixManagerTest, DroppingOnSelectAllMovesToTheEnd) {
    Store("A", {{0}});
    Store("B", {{0}});
    Store("C", {{0}});
    // Each matrix is moved by its index and the drop row; the drop row 3 is past the last matrix.
    EXPECT_TRUE(ReorderMatrix(workspace, 0, 3)); // row 3 is "Select all"
    EXPECT_EQ(StoredNames(), (Lines{"B", "C", "A"}));
    // After this call the order stays B, C, A, so the next call moves A from index 2 to the front.
    EXPECT_TRUE(ReorderMatrix(workspace, 2, -1));
    EXPECT_TRUE(ReorderMatrix(workspace, 2, 0));
    EXPECT_EQ(StoredNames(), (Lines{"A", "B", "C"}));
    // Dragging the "Select all" row is refused.
    EXPECT_FALSE(ReorderMatrix(workspace, 3, 0)); // the "Select all" entry itself
}

TEST_F(MatrixManagerTest, SaveWritesEachMatrixAndReportsAFailedWrite) {
    Store("A_DI", {{0, 1}, {1, 0}});
    // Fails the test if the save ever asks for a file name.
    const auto never = [](const std::string& proposed) -> std::optional<std::string> {
        ADD_FAILURE() << "asked for " << proposed;
        return std::nullopt;
    };
    EXPECT_EQ(SaveMatrices(workspace, {"A_DI"}, never), 1);
    // The file is written under the work folder, and its contents include the name line with CRLF.
    EXPECT_NE(ReadFile(scratch.file("A_DI.M")).find("A_DI\r\n"), std::string::npos);
    workspace.settings.WorkDir = scratch.file("missing folder");
    // With an unreachable folder, nothing is saved and the full path is reported.
    EXPECT_EQ(SaveMatrices(workspace, {"A_DI"}, never), 0);
    EXPECT_EQ(messages.errors(), Lines{"Can't write file " + scratch.file("missing folder") + "/A_DI.M"});
}

// A name read from a file picks no folder, and an existing file is replaced only
// where the user chose it in the Save as dialog (which asks before replacing).
TEST_F(MatrixManagerTest, SaveAsksForNamesThatAreNoPlainFileNameAndForExistingFiles) {
    std::filesystem::create_directories(scratch.file("outside"));
    scratch.write("outside/x.M", "the user's file");
    const std::string escaping = "sub/../outside/x";
    Store(escaping, {{1}});
    Store("B_AD", {{2}});
    scratch.write("B_AD.M", "kept");
    std::vector<std::string> proposals;
    // The first prompt is cancelled and the second picks chosen.M.
    std::deque<std::optional<std::string>> answers = {std::nullopt, scratch.file("chosen.M")};
    const auto choose = [&](const std::string& proposed) {
        proposals.push_back(proposed);
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    };
    EXPECT_EQ(SaveMatrices(workspace, {escaping, "B_AD"}, choose), 1);
    // The slashes in the stored name become underscores, so the proposal stays inside the work
    // folder; the existing B_AD.M leads to a prompt as well.
    EXPECT_EQ(proposals, (Lines{scratch.file("sub_.._outside_x.M"), scratch.file("B_AD.M")}));
    // Neither file already on disk was overwritten.
    EXPECT_EQ(ReadFile(scratch.file("outside/x.M")), "the user's file");
    EXPECT_EQ(ReadFile(scratch.file("B_AD.M")), "kept");
    // B_AD went to the path chosen in the dialog.
    EXPECT_NE(ReadFile(scratch.file("chosen.M")).find("B_AD\r\n"), std::string::npos);
}

} // namespace
} // namespace grafida::testing
