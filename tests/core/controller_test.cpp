#include "controller/controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/status.h"
#include "tables/form.h"
#include "tables/truth_tables.h"
#include "tests/support/string_box.h"

namespace kelvaro {
namespace {

// A front end that notes what the controller asks of it, one line a call.
class NotingView : public View {
 public:
  std::array<StringBox, 2> operands;
  StringBox output{std::string(Find(kControls, {ControlArray::Text1}).text)};
  std::vector<std::string> asked;

  TextBox& Operand(std::size_t index) override { return operands.at(index); }
  TextTarget& Output() override { return output; }
  void Tell(const std::string& news) override { asked.push_back(Noted("tell ", news)); }
  void OpenMessage(const std::string& text) override { asked.push_back(Noted("open ", text)); }
  void SetInert(bool inert) override { asked.push_back(inert ? "inert" : "answering"); }
  void KeepFocus() override { asked.push_back("keep focus"); }
  void RestoreFocus() override { asked.push_back("restore focus"); }
  void WaitForPause(int milliseconds) override {
    asked.push_back(Noted("wait ", std::to_string(milliseconds)));
  }

  // A call and what it was given. Appended, not added in front: GCC 12 at -O3 warns wrongly
  // (-Wrestrict) of a literal put before a string.
  static std::string Noted(std::string call, const std::string& what) { return call.append(what); }

  // What was asked since the last look.
  std::vector<std::string> Asked() { return std::exchange(asked, {}); }
};

class ControllerTest : public testing::Test {
 protected:
  void Calculate(const std::string& first, const std::string& second) {
    view.operands[0].SetText(first);
    view.operands[1].SetText(second);
    controller.Command1_Click(0);
  }

  NotingView view;
  Controller controller{view};
};

TEST_F(ControllerTest, AReportIsShownAndItsOperandsTold) {
  Calculate("12", "10");
  EXPECT_EQ(view.Asked(), std::vector<std::string>{NotingView::Noted(
                              "tell ", ReportStatus("Резултат", view.output.Text()))});
  EXPECT_TRUE(view.output.Text().starts_with("Представяне на числата")) << view.output.Text();
}

TEST_F(ControllerTest, AnOptionShowsItsTableAndTellsItsTitle) {
  controller.Option1_Click(5);
  EXPECT_EQ(view.output.Text(), TruthTableText(5));
  EXPECT_EQ(view.Asked(),
            std::vector<std::string>{"tell Резултат: Логическа импликация Imp, където N = Nill"});
}

// The message's whole life: the focus kept, the window inert, the message open; nothing acts
// until it closes; then the window answers, the focus goes back and what the box holds is told.
TEST_F(ControllerTest, AnOverflowOpensTheMessageAndNothingActsUntilItCloses) {
  Calculate("4e4", "3");
  const std::vector<std::string> opened = view.Asked();
  ASSERT_EQ(opened.size(), 3U);
  EXPECT_EQ(opened[0], "keep focus");
  EXPECT_EQ(opened[1], "inert");
  EXPECT_TRUE(opened[2].starts_with("open При Not 40000")) << opened[2];
  EXPECT_TRUE(controller.MessageOpen());
  const std::string partial = view.output.Text();
  controller.Option1_Click(1);
  Calculate("1", "1");
  EXPECT_EQ(view.Asked(), std::vector<std::string>{});
  EXPECT_EQ(view.output.Text(), partial);
  EXPECT_EQ(view.operands[0].Text(), "1");  // the boxes are the user's, not the controller's
  controller.MessageClosed();
  EXPECT_FALSE(controller.MessageOpen());
  EXPECT_EQ(view.Asked(), (std::vector<std::string>{
                              "answering", "restore focus",
                              NotingView::Noted("tell ", OutputStatus("Резултат", partial))}));
  controller.MessageClosed();  // a second close, as a destroyed box and its close both tell
  EXPECT_EQ(view.Asked(), std::vector<std::string>{});
}

TEST_F(ControllerTest, OnlyTheOneCalculateButtonCalculates) {
  controller.Command1_Click(1);
  EXPECT_EQ(view.Asked(), std::vector<std::string>{});
  EXPECT_EQ(view.operands[0].Text(), "");
}

// Each refusal of a full box waits anew for the keys to pause; the limit is told then, once.
TEST_F(ControllerTest, AFullBoxTellsItsLimitWhenTheKeysPause) {
  controller.OperandRefused(1, true);
  controller.OperandRefused(1, true);
  EXPECT_EQ(view.Asked(), (std::vector<std::string>{"wait 500", "wait 500"}));
  controller.KeysPaused();
  EXPECT_EQ(view.Asked(), std::vector<std::string>{"tell Операнд 2: до 4 знака"});
}

// Each refusal: the box, whether it is full; then whether the front end waits to tell.
TEST(LimitNewsTest, ABurstIntoAFullBoxIsToldOnceUntilTheBoxIsEdited) {
  LimitNews news;
  EXPECT_FALSE(news.Refused(0, false, "Операнд 1", 4));  // a line break cut, the box not full
  EXPECT_TRUE(news.Refused(0, true, "Операнд 1", 4));
  EXPECT_TRUE(news.Refused(0, true, "Операнд 1", 4));  // still waiting: the wait starts anew
  EXPECT_EQ(news.Paused(), "Операнд 1: до 4 знака");
  EXPECT_FALSE(news.Refused(0, true, "Операнд 1", 4));  // told already
  EXPECT_TRUE(news.Refused(1, true, "Операнд 2", 4));   // another box has its own
  EXPECT_EQ(news.Paused(), "Операнд 2: до 4 знака");
  news.Edited(0);
  EXPECT_TRUE(news.Refused(0, true, "Операнд 1", 4));
  EXPECT_EQ(news.Paused(), "Операнд 1: до 4 знака");
}

}  // namespace
}  // namespace kelvaro
