/*
 * Opens and closes shifts on the simulated register and checks the commands, the returned
 * attributes and the message for each kind of bad answer. Both methods ask for the document's
 * state, set the cashier, send the shift command and query the fiscal drive, then find the shift's
 * document with GET DOC='X:n' and read it with READ. Closing also fetches two sets of counters
 * before that document and the OFD backlog after it. A shift command changes the register's state,
 * so the helpers set that state before a call.
 */
#include "tests/driver/ShopTest.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Shifts : public TShopTest {
 protected:
  // Closes the register's shift first, so a test can open one several times in a row.
  std::string Open(std::string_view attributes = {}) {
    SetShift(false);
    return Succeed("OpenShift", {Input(attributes), ""});
  }

  // Why closing fails when the command that begins with `start` gets this answer.
  std::string CloseError(const std::string& start, std::string_view answer) {
    // An earlier case may have closed the shift before it failed, so it is opened again. Behave
    // drops the previous case's answer, which leaves exactly one bad answer in force.
    SetShift(true);
    Ecr.Behave();
    Ecr.AnswerWith(start, answer);
    return Fail("CloseShift", {Input(), ""});
  }

  // Makes every shift command answer with this archived document.
  void ArchiveAs(const std::string& document) {
    // The FD in the answer is the number under which the driver then asks for the document, so it
    // has to match the key in Archive.
    Ecr.AnswerWith("<DO SHIFT", "<OK FD='7'/>");
    Ecr.Change([&](TRegisterModel& model) { model.Archive[7] = document; });
  }

  void SetShift(bool open) {
    Ecr.Change([open](TRegisterModel& model) { model.ShiftOpen = open; });
  }
};

TEST_F(Shifts, Opens) {
  EXPECT_EQ(
      Open(R"(CashierName="Иванова" SaleLocation="Зал" SaleAddress="Адрес" TimeSynchronization="true")"),
      Output(R"(ShiftNumber="12" ShiftState="2" DateTime="2024-05-17T10:30:00" FNError="False" )"
             R"(FNFail="False" FNOverflow="False" FNValidityDate="2026-07-31T00:00:00")"));
  // TimeSynchronization="true" adds the clock command before the cashier's. T1009 precedes T1187
  // although the attributes were passed the other way round.
  EXPECT_THAT(Sent,
              ElementsAre("<GET DOC='0'/>", StartsWith("<SET DATE='"), "<SET CASHIER='Иванова'/>",
                          "<DO SHIFT='OPEN'><T1009>Адрес</T1009><T1187>Зал</T1187></DO>", "<GET INFO='F'/>",
                          "<GET DOC='X:101'/>", "<READ LENGTH='74' OFFSET='1F00'/>", "<PRINT/>"));

  // TimeSynchronization="1" does not count as true, so no SET DATE is sent, while
  // PrintRequired="false" leaves out the final PRINT. The second shift document has the next
  // number, 102.
  Open(R"(TimeSynchronization="1" PrintRequired="false")");
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>", "<SET/>", "<DO SHIFT='OPEN'/>", "<GET INFO='F'/>",
                                "<GET DOC='X:102'/>", StartsWith("<READ")));
}

TEST_F(Shifts, AFailureToSetTheClockIsOnlyLogged) {
  Reconnect(Setting("LogEnabled", "true"));
  // Open itself expects success, so a refused clock command must not stop the shift from opening;
  // the log is where the failure shows.
  Ecr.AnswerWith("<SET DATE", "<ERROR No='204'/>");
  Open(R"(TimeSynchronization="True")");
  EXPECT_THAT(ReadLog(LogFolder()),
              HasSubstr("TIME\tERROR\tTDriver.OpenShift: \tОшибка задания параметра с датой/временем\n"));
}

TEST_F(Shifts, ReportsTheFiscalDrive) {
  // With no FLAG and an incomplete date all three states are reported as True. FLAG 1 sets FNError
  // and FLAG 4 sets FNOverflow. The closing "/>" in the expected text matters: it proves that
  // FNValidityDate is left out when there is no usable date. The time in VALID is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"<OK VALID='2026-07-3'/>", R"(FNError="True" FNFail="True" FNOverflow="True"/>)"},
      {"<OK FLAG='1'/>", R"(FNError="True" FNFail="False" FNOverflow="False"/>)"},
      {"<OK FLAG='4' VALID='2026-07-31 23:59'/>",
       R"(FNError="False" FNFail="False" FNOverflow="True" FNValidityDate="2026-07-31T00:00:00"/>)"},
  };
  for (const auto& [answer, attributes] : cases) {
    Ecr.AnswerWith("<GET INFO='F'", answer);
    EXPECT_THAT(Open(), HasSubstr(attributes));
  }
}

TEST_F(Shifts, ClosesWithCountersBeyond32Bits) {
  // INCOME feeds operation types 1 and 2 and PAYOUT types 3 and 4, with the bar between the two
  // values. Sums are in hundredths: 5000000050 is past 32 bits and gives 50000000.5, and the cash
  // total is past 2^53, so a double could not carry it exactly.
  Ecr.AnswerWith("<GET INFO='1'",
                 "<OK><CASH TOTAL='12345678901234567'/><INCOME COUNT='12|3' TOTAL='5000000050|250'/>"
                 "<PAYOUT COUNT='4|5' TOTAL='100|1'/></OK>");
  // The second query supplies the correction counters. COUNT='7' has no bar and is read as 0 for
  // both types. DocumentsCounter is therefore 12 + 3 + 4 + 5 + 1 = 25.
  Ecr.AnswerWith("<GET INFO='2'",
                 "<OK><INCOME COUNT='1|0' TOTAL='12345|0'/><PAYOUT COUNT='7' TOTAL='-5|20'/></OK>");
  // The date is joined to the time without being checked, so even month 00 and day 00 reach the
  // output.
  Ecr.AnswerWith("<GET INFO='OFD'", "<OK COUNT='2' FIRST='99' DATE='2000-00-00' TIME='13:45'/>");
  EXPECT_EQ(Succeed("CloseShift", {Input(R"(TimeSynchronization="True" SaleLocation="Зал")"), ""}),
            XmlDeclaration + R"(<OutputParameters>
  <Parameters ShiftNumber="11" ShiftState="1" DateTime="2024-05-17T10:30:00" FNError="False" FNFail="False" FNOverflow="False" FNValidityDate="2026-07-31T00:00:00" CashBalance="123456789012345.67" BacklogDocumentsCounter="2" BacklogDocumentFirstNumber="99" BacklogDocumentFirstDateTime="2000-00-00T13:45:00" DocumentsCounter="25">
    <CountersOperationType1 CheckCount="12" TotalChecksAmount="50000000.5" CorrectionCheckCount="1" TotalCorrectionChecksAmount="123.45"/>
    <CountersOperationType2 CheckCount="3" TotalChecksAmount="2.5" CorrectionCheckCount="0" TotalCorrectionChecksAmount="0"/>
    <CountersOperationType3 CheckCount="4" TotalChecksAmount="1" CorrectionCheckCount="0" TotalCorrectionChecksAmount="-0.05"/>
    <CountersOperationType4 CheckCount="5" TotalChecksAmount="0.01" CorrectionCheckCount="0" TotalCorrectionChecksAmount="0.2"/>
  </Parameters>
</OutputParameters>
)");
  // TimeSynchronization is passed here too, but closing sends no SET DATE.
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>", "<SET/>", "<DO SHIFT='CLOSE'><T1187>Зал</T1187></DO>",
                                "<GET INFO='F'/>", "<GET INFO='1'/>", "<GET INFO='2'/>", "<GET DOC='X:101'/>",
                                "<READ LENGTH='74' OFFSET='1F00'/>", "<GET INFO='OFD'/>", "<PRINT/>"));
}

TEST_F(Shifts, EachBadAnswerHasItsMessage) {
  const std::string badStructure = "Некорректная XML структура в ответе ККТ";
  const std::string badArchive = "Ошибка при получении XML документа по номеру";
  // A counter group must be present in both answers. The largest signed 64-bit count plus 1 no
  // longer fits the total and is reported as a structure error. A value is split at its first bar,
  // so '|5' has an empty first part and '1|2|3' leaves "2|3" as the second. A document length of
  // 2147483647 is refused as a protocol error.
  const std::array<std::string, 3> cases[] = {
      {"<DO SHIFT", "<ERROR No='0'/>", BadAnswer},
      {"<GET INFO='F'", "<NO/>", "Ошибка получения состояния ФН"},
      {"<GET INFO='1'", "<OK><INCOME/><PAYOUT/></OK>", badStructure},
      {"<GET INFO='2'", "<OK><PAYOUT/></OK>", badStructure},
      {"<GET INFO='2'", "<NO/>", badStructure},
      {"<GET INFO='2'", "<OK><INCOME COUNT='9223372036854775807|1'/><PAYOUT/></OK>", badStructure},
      {"<GET INFO='2'", "<OK><INCOME COUNT='|5'/><PAYOUT/></OK>", "\"\" is an invalid integer"},
      {"<GET INFO='2'", "<OK><INCOME/><PAYOUT TOTAL='1|2|3'/></OK>", "\"2|3\" is an invalid integer"},
      {"<GET DOC='X", "<NO/>", badArchive},
      {"<GET DOC='X", "<OK OFFSET='0' LENGTH='2147483647'/>", "Ошибка протокола обмена"},
      {"<READ", "<NO/>", badArchive},
      {"<GET INFO='OFD'", "<NO/>", BadAnswer},
  };
  for (const auto& [start, answer, message] : cases) EXPECT_EQ(CloseError(start, answer), message) << answer;

  // The input is examined after the first query but before any command that changes the register.
  EXPECT_EQ(Fail("OpenShift", {"<InputParameters/>", ""}), NoRootNode);
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>"));
}

TEST_F(Shifts, ACounterGroupIsLookedForInBothAnswersBeforeItIsRead) {
  // The count 'x' is unreadable, yet the message is about the structure: the missing INCOME in the
  // second answer is noticed before any value of the first is converted.
  Ecr.AnswerWith("<GET INFO='1'", "<OK><CASH/><INCOME COUNT='x|1'/><PAYOUT/></OK>");
  Ecr.AnswerWith("<GET INFO='2'", "<OK><PAYOUT/></OK>");
  EXPECT_EQ(Fail("CloseShift", {Input(), ""}), "Некорректная XML структура в ответе ККТ");

  // The failed call had already closed the shift. The first answer with 'x' is still in force; now
  // INCOME is in both answers, so its bad count is reached before the missing PAYOUT.
  SetShift(true);
  Ecr.AnswerWith("<GET INFO='2'", "<OK><INCOME/></OK>");
  EXPECT_EQ(Fail("CloseShift", {Input(), ""}), "\"x\" is an invalid integer") << "PAYOUT comes after INCOME";
}

TEST_F(Shifts, TheDocumentIsReadFromTheArchiveInPieces) {
  const std::string head = "<?xml version='1.0' encoding='windows-1251'?><DocXML><T1048>";
  const std::string tail = "</T1048><T1012>15.01.24 09:05</T1012></DocXML>";
  // Pads the document to exactly 1030 bytes, which makes two full pieces of 512 and a last one of
  // 6.
  ArchiveAs(head + std::string(1030 - head.size() - tail.size(), '\xDF') + tail);
  EXPECT_THAT(Open(), HasSubstr(R"(ShiftNumber="" ShiftState="2" DateTime="2024-01-15T09:05:00")"));
  // Skips the four commands up to the drive's state. Offsets are hexadecimal: 1F00 + 200 = 2100
  // and 2100 + 200 = 2300, where hexadecimal 200 is 512.
  EXPECT_THAT(
      TTexts(Sent.begin() + 4, Sent.end()),
      ElementsAre("<GET DOC='X:7'/>", "<READ LENGTH='512' OFFSET='1F00'/>",
                  "<READ LENGTH='512' OFFSET='2100'/>", "<READ LENGTH='6' OFFSET='2300'/>", "<PRINT/>"));

  // Without a LENGTH a single READ goes out with -1, and the offset is passed on just as the
  // register wrote it.
  Ecr.AnswerWith("<GET DOC='X", "<OK OFFSET='01f00'/>");
  Open();
  EXPECT_THAT(TTexts(Sent.begin() + 5, Sent.end()),
              ElementsAre("<READ LENGTH='-1' OFFSET='01f00'/>", "<PRINT/>"));

  // A length of 51200 means 100 pieces, each answered with 1 MiB of digits. What is received has
  // to be limited, not just the length that was announced.
  Ecr.AnswerWith("<GET DOC='X", "<OK OFFSET='0' LENGTH='51200'/>");
  Ecr.AnswerWith("<READ", "<OK>" + std::string(1 << 20, '0') + "</OK>");
  EXPECT_EQ(Fail("OpenShift", {Input(), ""}), "Ошибка протокола обмена")
      << "pieces far longer than asked for";
  Ecr.AnswerWith("<GET DOC='X", "<OK OFFSET='0' LENGTH='1'/>");
  Ecr.AnswerWith("<READ", "<OK>" + std::string(3 << 20, '0') + "</OK>");
  EXPECT_EQ(Fail("OpenShift", {Input(), ""}), "Ошибка протокола обмена") << "the last piece counts too";
  // Drops the oversized answers, so the documents below are really read from the archive.
  Ecr.Behave();

  // The second document has the right tag under the wrong root, which counts as not found.
  for (const char* document : {"<DocXML/>", "<Doc><T1012>15.01.24 09:05</T1012></Doc>"}) {
    ArchiveAs(document);
    EXPECT_EQ(Fail("OpenShift", {Input(), ""}), "Не найден тег 1012");
  }
}

}  // namespace
}  // namespace standin
