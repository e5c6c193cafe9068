/*
 * Follows a marking code from its check to its sale and tests when the library remembers, confirms
 * or forgets it. RequestKM sends TRY, GET and REQ, and GetProcessingKMResult reads back the stored
 * outcome. ConfirmKM with 0 sends SAVE, after which a receipt can sell the code by sending SET
 * ahead of the item. Sessions and successful receipts clear what was stored.
 */
#include "tests/driver/operations/SaleTest.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Offline is given as the register's Mode and Marked as its ExtMode. With both, REQ carries
// VERIFY='No' and an ordinary marked position sells without a prior request.
constexpr int Offline = 2;
constexpr int Marked = 16;

class Marking : public TSaleTest {
 protected:
  void Request(std::string_view code) {
    Succeed("RequestKM", {fmt::format("<RequestKM GUID='G' MarkingCode='{}' PlannedStatus='1'/>", code), ""});
  }

  // Reads the stored outcome without talking to the register. It replaces Sent with an empty list,
  // so look at an earlier call's commands before calling it.
  std::string Result() {
    const TCall call = Call("GetProcessingKMResult", {"", ""});
    EXPECT_EQ(call.Params.back(), TValue(0));
    EXPECT_THAT(Sent, IsEmpty());
    return call.Text(1);
  }

  static std::string ResultDocument(std::string_view attributes) {
    return fmt::format("{}<ProcessingKMResult {}/>\n", XmlDeclaration, attributes);
  }

  // The Base64 text MDE= is what the messages quote, while the register gets the same code as the
  // hex 3031.
  const std::string Goods = Position("MarkingCode='MDE='");
  const std::string NotRequested = "Код маркировки не был проверен MDE=";
  const std::string NotConfirmed = "Код маркировки не был подтвержден на этапе проверки MDE=";
  const std::string Set = "<DO Mark='SET' ST='1'><KM>3031</KM></DO>";
};

TEST_F(Marking, ARequestTakesThreeStagesAndIsRemembered) {
  // Answers are chosen by the start of the command, so the prefix has to copy its spelling: Mark
  // for TRY, MARK for REQ.
  Ecr.AnswerWith("<DO Mark='TRY'", "<OK T2004='1'/>");
  Ecr.AnswerWith("<DO MARK='REQ'", "<OK T2005='2' T2105='5' T2106='6' T2109='9'/>");
  EXPECT_EQ(Succeed("RequestKM",
                    {"<RequestKM GUID='G' MarkingCode='MB3/' Quantity='0,5' PlannedStatus='2' "
                     "MeasureOfQuantity='41'><FractionalQuantity Numerator='1' Denominator='2'/></RequestKM>",
                     ""}),
            XmlDeclaration + "<RequestKMResult Checking=\"True\" CheckingResult=\"False\"/>\n");
  EXPECT_THAT(
      Sent,
      ElementsAre("<DO Mark='TRY'><KM>301DFF</KM></DO>",
                  "<DO MARK='GET' ITEM='0.5' UNIT='41' ST='2'><QTY PART='1' OF='2'/><KM>301DFF</KM></DO>",
                  "<DO MARK='REQ' ITEM='0.5' UNIT='41' ST='2'><QTY PART='1' OF='2'/></DO>"));
  // The fields come from the REQ answer: T2106 gives ResultCode, T2109 gives StatusInfo and T2105
  // gives HandleCode.
  EXPECT_EQ(Result(),
            ResultDocument(R"(GUID="G" Result="True" ResultCode="6" StatusInfo="9" HandleCode="5")"));

  Succeed("CloseSessionRegistrationKM");
  EXPECT_EQ(Result(),
            ResultDocument(R"(GUID="" Result="False" ResultCode="0" StatusInfo="0" HandleCode="0")"));
}

TEST_F(Marking, AMissingVerdictPassesOnlyWhenNoneWasAskedFor) {
  Ecr.AnswerWith("<DO Mark='TRY'", "<OK/>");
  Ecr.AnswerWith("<DO MARK='REQ'", "<OK/>");
  EXPECT_THAT(Succeed("RequestKM", {"<RequestKM/>", ""}),
              HasSubstr(R"(Checking="False" CheckingResult="False")"));
  // An absent tag is reported as -1, unlike the 0 of a result that was cleared. The register was
  // asked to verify, so the missing verdict counts as False.
  EXPECT_EQ(Result(),
            ResultDocument(R"(GUID="" Result="False" ResultCode="-1" StatusInfo="-1" HandleCode="-1")"));

  ReconnectWithModes(Offline, Marked);
  Succeed("RequestKM", {"<RequestKM/>", ""});
  // VERIFY='No' asks for no verdict, so the same empty answer now gives Result="True".
  EXPECT_THAT(Sent, ElementsAre("<DO Mark='TRY'><KM></KM></DO>", "<DO MARK='GET' ITEM='1' UNIT='0' ST='0'/>",
                                "<DO MARK='REQ' VERIFY='No' ITEM='1' UNIT='0' ST='0'/>"));
  EXPECT_EQ(Result(),
            ResultDocument(R"(GUID="" Result="True" ResultCode="-1" StatusInfo="-1" HandleCode="-1")"));
}

TEST_F(Marking, AFailedRequestIsLoggedResetAndForgotten) {
  Reconnect(Setting("LogEnabled", "true"));
  // Leaves an earlier result in place, to show that the failing request below does not replace it.
  Request("MDI=");
  const std::string before = Result();
  Ecr.AnswerWith("<DO MARK='REQ'", "<NO/>");
  // The clean-up fails as well. Both errors reach the log, but the caller gets the first, which
  // tells why the request failed.
  Ecr.AnswerWith("<DO Mark='RESET'", "<ERROR No='1'/>");
  EXPECT_EQ(Fail("RequestKM", {"<RequestKM GUID='H' MarkingCode='MDE='/>", ""}), BadAnswer);
  EXPECT_EQ(Sent.back(), "<DO Mark='RESET'/>");
  EXPECT_THAT(ReadLog(LogFolder()), HasSubstr("TIME\tERROR\tTDriver.RequestKM: \t" + BadAnswer +
                                              "\nTIME\tERROR\tTDriver.RequestKM: \tНеизвестная операция\n"));
  EXPECT_EQ(Result(), before);
  EXPECT_THAT(Sell(Goods), ElementsAre(NotRequested));

  // The name of the root element is case-sensitive, and it is checked before the first command.
  EXPECT_EQ(Fail("RequestKM", {"<requestkm/>", ""}), NoRootNode);
  EXPECT_THAT(Sent, IsEmpty());
}

TEST_F(Marking, OnlyAConfirmedCodeIsSoldAndOnlyUntilAReceiptSucceeds) {
  // Sent without its padding, yet the sale below finds it as MDE=: the message says "not
  // confirmed", not "not checked".
  Request("MDE");
  Succeed("ConfirmKM", {"G", 1});
  EXPECT_THAT(Sent, IsEmpty());
  EXPECT_THAT(Sell(Goods), ElementsAre(NotConfirmed));

  // The GUID is not matched against the request's; the confirmation applies to the code requested
  // last.
  Succeed("ConfirmKM", {"another GUID", 0});
  EXPECT_THAT(Sent, ElementsAre("<DO Mark='SAVE'/>"));
  Request("MDI=");
  // The second position has no VAT rate, so this receipt fails after its first item and the
  // confirmation survives. The next receipt sells the code twice and succeeds, and that uses the
  // code up.
  EXPECT_THAT(Sell(Goods + "<FiscalString/>"), ElementsAre(Set, Item(), testing::_));
  EXPECT_THAT(Sell(Goods + Goods), ElementsAre(Set, Item(), Set, Item()));
  EXPECT_THAT(Sell(Goods), ElementsAre(NotRequested));
}

TEST_F(Marking, ANewRequestOrAFailedSaveLeavesTheCodeUnconfirmed) {
  Request("MDE=");
  Succeed("ConfirmKM", {"G", 0});
  // Asking again about a confirmed code withdraws its confirmation, so the failed SAVE leaves
  // nothing to sell it by.
  Request("MDE=");
  Ecr.AnswerWith("<DO Mark='SAVE'", "<ERROR No='453'/>");
  EXPECT_EQ(Fail("ConfirmKM", {"G", 0}), "Переполнена таблица проверки кодов маркировки");
  EXPECT_THAT(Sell(Goods), ElementsAre(NotConfirmed));
}

TEST_F(Marking, ClearingGoesToTheRegisterOnlyWhenItWorksWithMarkedGoods) {
  Succeed("OpenSessionRegistrationKM");
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>", "<DO Mark='CLEAR'/>"));

  // No CLEAR is sent in these modes, but the library still forgets its own list, as the sale below
  // shows.
  ReconnectWithModes(0, 0);
  Request("MDE=");
  Succeed("OpenSessionRegistrationKM");
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>"));
  EXPECT_THAT(Sell(Goods), ElementsAre(NotRequested));

  // Without a registration there is no CLEAR either, even with the Marked mode set.
  Ecr.Change([](TRegisterModel& model) {
    model.Registrations = 0;
    model.ExtMode = Marked;
  });
  Reconnect();
  Succeed("CloseSessionRegistrationKM");
  EXPECT_THAT(Sent, ElementsAre("<GET DOC='0'/>"));
}

TEST_F(Marking, AnOfflineRegisterSellsACodeUnchecked) {
  ReconnectWithModes(Offline, Marked);
  // The code travels inside the item, taken from GoodCodeData, with no SET before it.
  EXPECT_THAT(Sell(Position("MarkingCode='MDE='", "<GoodCodeData GS1.M='MDE='/>")),
              ElementsAre(Item("<KM T1305='3031'/>")));
}

TEST_F(Marking, ACateringPositionIsCheckedWithinTheReceipt) {
  // An ITF14 code together with Mode=HoReCa makes a catering position. Its check runs inside the
  // receipt even offline, and uses the ITF14 code (3032), not MarkingCode (3031).
  const std::string catering =
      "<GoodCodeData ITF14='MDI='/><IndustryAttribute AttributeValue='Mode=HoReCa'/>";
  const std::string industry = "<T1260><T1265>Mode=HoReCa</T1265></T1260>";
  ReconnectWithModes(Offline, Marked);
  EXPECT_THAT(
      Sell(Position("MarkingCode='MDE='", catering + "<FractionalQuantity Numerator='1' Denominator='3'/>")),
      ElementsAre("<DO MARK='GET' ITEM='-1' UNIT='0' ST='1'><QTY PART='1' OF='3'/><KM>3032</KM></DO>",
                  "<DO MARK='REQ' ITEM='-1' UNIT='0' ST='1'><QTY PART='1' OF='3'/></DO>", "<DO MARK='SAVE'/>",
                  "<DO MARK='SET' ST='1'><KM>3032</KM></DO>", Item("<QTY PART='1' OF='3'/>" + industry)));
  // A MarkingCode of bare padding counts as none, so the check is skipped and the ITF14 code goes
  // out as an ordinary product code.
  EXPECT_THAT(Sell(Position("MarkingCode='='", catering)),
              ElementsAre(Item(industry + "<KM T1303='3032'/>")));

  // Each of the first three modes adds VERIFY='No', and the last, with neither mode set, omits it.
  // ST depends on the operation and the quantity: types 1 and 4 give 2 for a fraction or a
  // measured amount, type 2 gives 3 for whole pieces and type 3 gives 4 for a fraction.
  struct TCase {
    int Mode, ExtMode, OperationType;
    const char* Attributes;
    const char* Request;
  };
  const TCase cases[] = {
      {64, 0, 1, "Quantity='0.5'", "<DO MARK='REQ' VERIFY='No' ITEM='0.5' UNIT='0' ST='2'/>"},
      {128, 0, 2, "Quantity='2'", "<DO MARK='REQ' VERIFY='No' ITEM='2' UNIT='0' ST='3'/>"},
      {0, 128, 3, "Quantity='0.5'", "<DO MARK='REQ' VERIFY='No' ITEM='0.5' UNIT='0' ST='4'/>"},
      {0, 0, 4, "Quantity='2' MeasureOfQuantity='11'", "<DO MARK='REQ' ITEM='2' UNIT='11' ST='2'/>"},
  };
  for (const TCase& each : cases) {
    ReconnectWithModes(each.Mode, each.ExtMode);
    const std::string position = Position(std::string("MarkingCode='MDE=' ") + each.Attributes, catering);
    // GET is at index 0, so the REQ command is at index 1.
    EXPECT_EQ(Sell(position, fmt::format("OperationType='{}'", each.OperationType)).at(1), each.Request);
  }
}

}  // namespace
}  // namespace standin
