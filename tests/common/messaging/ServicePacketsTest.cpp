// Packet classes and their text forms; the batch transfer of instance holdings.
#include "common/messaging/ServicePackets.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/common/MessagingFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

// The first initializer of each case goes to the LabelledCase base by brace elision, which is why
// "First" stands ahead of the text in a list of four values.
struct ItemCase : testsupport::LabelledCase {
    const char* text;
    int index;
    const char* item;
};

class DelimitedItemTest : public testing::TestWithParam<ItemCase> {};

TEST_P(DelimitedItemTest, Item) {
    const ItemCase& c = GetParam();
    // A QString compares equal to another when both are empty, null or not, so this check does not
    // tell a null result from an empty one.
    EXPECT_EQ(GetDelimitedItem(QString::fromUtf8(c.text), c.index, u'|'), QString::fromUtf8(c.item));
}

// Indexes count from 0 and each delimiter starts a new item, so in "a||c" item 1 is empty and "c"
// is item 2. An index outside the row, negative ones included, also gives an empty text, so a
// caller cannot tell a missing item from an empty one by the result.
INSTANTIATE_TEST_SUITE_P(Cases, DelimitedItemTest,
                         testing::Values(ItemCase{"First", "a|b", 0, "a"}, ItemCase{"Last", "a|b", 1, "b"},
                                         ItemCase{"PastTheEnd", "a|b", 2, ""}, ItemCase{"Negative", "a|b", -1, ""},
                                         ItemCase{"EmptyText", "", 0, ""}, ItemCase{"EmptyMiddle", "a||c", 1, ""}),
                         testsupport::byLabel);

TEST(ServicePacketsTest, RowFormInDeclarationOrderRoundTrips) {
    QIN_AMOUNT_NEW request;
    request.vc_inter_code = QStringLiteral("600000");
    QString row;
    ObjectToDelimited(&request, u'|', row);
    // Every field takes a place even when unset: integers as 0, strings as nothing. Nine fields
    // give eight delimiters, with none after the last item.
    EXPECT_EQ(row, QStringLiteral("|0|0|0|600000||||"));

    QIN_AMOUNT_NEW back;
    // The old value proves that an empty item overwrites the field. Without it the last check
    // would pass even if empty items were skipped.
    back.c_exec_type = QStringLiteral("stale");
    DelimitedToObject(row, &back, u'|');
    EXPECT_EQ(back.vc_inter_code, QStringLiteral("600000"));
    EXPECT_EQ(back.l_basecombi_id, 0);
    EXPECT_EQ(back.c_exec_type, QString());
}

TEST(ServicePacketsTest, TagFormInNameOrderWithTwelveDecimals) {
    QOUT_AMOUNT_NEW reply;
    reply.l_basecombi_id = 20;
    reply.vc_inter_code = QStringLiteral("600000");
    reply.l_t0_amount = 1.5;
    QString text;
    ObjectToText(&reply, text);
    // The tags follow the names, so l_hold_amount comes second here, while the row form below puts
    // vc_inter_code second and the amounts last. The two orders are independent, and a reader of
    // one form cannot rely on the other.
    EXPECT_EQ(text, QStringLiteral("<l_basecombi_id>20</l_basecombi_id><l_hold_amount>0.000000000000</l_hold_amount>"
                                   "<l_t0_amount>1.500000000000</l_t0_amount><l_tn_amount>0.000000000000</l_tn_amount>"
                                   "<vc_inter_code>600000</vc_inter_code>"));
    QString row;
    ObjectToDelimited(&reply, u'|', row);
    EXPECT_EQ(row, QStringLiteral("20|600000|1.500000000000|0.000000000000|0.000000000000"));
}

struct DecimalsCase : testsupport::LabelledCase {
    double value;
    const char* text;
};

class TwelveDecimalsTest : public testing::TestWithParam<DecimalsCase> {};

// The row form writes a float as QString::number(value, 'f', 12) does, halfway cases and negative zero included.
TEST_P(TwelveDecimalsTest, WritesTheFloatAsQtDoes) {
    const DecimalsCase& c = GetParam();
    QOUT_AMOUNT_NEW reply;
    reply.l_t0_amount = c.value;
    QString row;
    ObjectToDelimited(&reply, u'|', row);
    // l_t0_amount is the third item of the row. The literal fixes the digits, and the next check
    // ties the same item to what Qt itself prints.
    EXPECT_EQ(row.split(u'|').value(2), QString::fromUtf8(c.text));
    EXPECT_EQ(row.split(u'|').value(2), QString::number(c.value, 'f', 12));
}

// 1/8192 is exactly 0.0001220703125, so the thirteenth decimal is a true tie: rounding to even
// would end in 312, rounding away from zero ends in 313. The large literal is stored as 262883703
// + 7777/8192, another exact tie. Negative zero loses its sign, but -1e-13 keeps it although all
// its printed digits are zero.
INSTANTIATE_TEST_SUITE_P(Cases, TwelveDecimalsTest,
                         testing::Values(DecimalsCase{"Tenth", 0.1, "0.100000000000"},
                                         DecimalsCase{"HalfwayRoundsAwayFromZero", 1.0 / 8192, "0.000122070313"},
                                         DecimalsCase{"NegativeHalfway", -3.0 / 8192, "-0.000366210938"},
                                         DecimalsCase{"LargeHalfway", 262883703.94934082, "262883703.949340820313"},
                                         DecimalsCase{"NegativeZero", -0.0, "0.000000000000"},
                                         DecimalsCase{"NegativeBelowHalfADigit", -1e-13, "-0.000000000000"},
                                         DecimalsCase{"Large", 1e22, "10000000000000000000000.000000000000"}),
                         testsupport::byLabel);

TEST(ServicePacketsTest, NameOrderIgnoresCase) {
    QOUT_PUBLIC_NEW header;
    QString text;
    ObjectToText(&header, text);
    // An empty string still gets its pair of tags, so a written text names every field and reading
    // it back overwrites them all.
    EXPECT_EQ(text, QStringLiteral("<ErrCode>0</ErrCode><ErrMsg></ErrMsg><l_out_other_count>0</l_out_other_count>"
                                   "<l_return_count>0</l_return_count>"));
}

TEST(ServicePacketsTest, TagFormKeepsMarkupInValues) {
    QOUT_PUBLIC_NEW header;
    header.ErrMsg = QStringLiteral("<ErrCode>5</ErrCode>");
    QString text;
    ObjectToText(&header, text);
    QOUT_PUBLIC_NEW back;
    TextToObject(text, &back);
    // Name order puts the real ErrCode tag ahead of ErrMsg, whose value holds a second one. The
    // result must be the header's 0, not the 5 inside the message.
    EXPECT_EQ(back.ErrCode, 0);
    EXPECT_EQ(back.ErrMsg, header.ErrMsg);
}

TEST(ServicePacketsTest, AbsentTagLeavesThePropertyAsItWas) {
    QOUT_PUBLIC_NEW header;
    header.ErrMsg = QStringLiteral("kept");
    // The lower-case tag still reaches ErrCode, so tag names are matched without regard to case.
    // ErrMsg has no tag here and keeps its value, unlike a row, where an empty item clears a
    // string.
    TextToObject(QStringLiteral("<errcode>3</errcode><l_return_count>2</l_return_count>"), &header);
    EXPECT_EQ(header.ErrCode, 3);
    EXPECT_EQ(header.l_return_count, 2);
    EXPECT_EQ(header.ErrMsg, QStringLiteral("kept"));
}

struct ConversionCase : testsupport::LabelledCase {
    // In these cases mode 2 reads the tag form and mode 4 the delimited row.
    int mode;
    const char* text;
    const char* field;
    const char* cause;
};

class ConversionErrorTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionErrorTest, NamesClassAndField) {
    const ConversionCase& c = GetParam();
    QOUT_AMOUNT_NEW reply;
    QString text = QString::fromUtf8(c.text);
    try {
        DealPackageClass(&reply, text, c.mode, u'|');
        // Without this line a conversion that raises nothing would pass the test unnoticed.
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("接口转换函数DealPackageClass发生异常错误：\r\n接口名：QOUT_AMOUNT_NEW\r\n"
                                 "字段名：") +
                      QString::fromUtf8(c.field) + QStringLiteral("，") + QString::fromUtf8(c.cause));
    }
    // Fields converted before the error keep their new values; nothing is rolled back. In
    // BadTagAfterGoodOne the bad tag comes first in the text, yet l_basecombi_id is already 20, so
    // fields are taken in the class's order and not in the order of the text.
    EXPECT_EQ(reply.l_basecombi_id, 20);
}

// A row of three items has nothing at index 3, so l_tn_amount gets an empty text, and that is an
// error for a float. The comma in "1,5" is not accepted as a decimal point.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionErrorTest,
    testing::Values(
        ConversionCase{"MissingRowItem", 4, "20|600000|1", "l_tn_amount", "'' is not a valid floating point value"},
        ConversionCase{"BadRowInteger", 4, "20|600000|x", "l_t0_amount", "'x' is not a valid floating point value"},
        ConversionCase{"BadTagFloat", 2, "<l_basecombi_id>20</l_basecombi_id><l_hold_amount>1,5</l_hold_amount>",
                       "l_hold_amount", "'1,5' is not a valid floating point value"},
        ConversionCase{"BadTagAfterGoodOne", 2, "<l_t0_amount>q</l_t0_amount><l_basecombi_id>20</l_basecombi_id>",
                       "l_t0_amount", "'q' is not a valid floating point value"}),
    testsupport::byLabel);

struct FloatCase : testsupport::LabelledCase {
    const char* text;
    double value;
};

class FloatTextTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, ReadsTheNumberOfTheText) {
    const FloatCase& c = GetParam();
    QOUT_AMOUNT_NEW reply;
    // The two trailing zeros are needed: a row that stopped after the tested item would raise for
    // the next float field.
    DelimitedToObject(QStringLiteral("20|600000|%1|0|0").arg(QString::fromUtf8(c.text)), &reply, u'|');
    EXPECT_DOUBLE_EQ(reply.l_t0_amount, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatTextTest,
                         testing::Values(FloatCase{"TwelveDecimals", "1234567.250000000000", 1234567.25},
                                         FloatCase{"Negative", "-3.125", -3.125}, FloatCase{"Padded", " 7 ", 7},
                                         FloatCase{"LeadingPoint", ".5", 0.5}, FloatCase{"Signed", "+1.5", 1.5},
                                         FloatCase{"Exponent", "2.5e3", 2500}),
                         testsupport::byLabel);

TEST(ServicePacketsTest, FloatFieldRefusesWhatIsNoNumber) {
    for (const char* text : {"-", "1.2.3", "--1", "1-"}) {
        QOUT_AMOUNT_NEW reply;
        EXPECT_THROW(DelimitedToObject(QStringLiteral("20|600000|%1|0|0").arg(QString::fromLatin1(text)), &reply, u'|'),
                     MavuError)
            << text;
    }
}

TEST(ServicePacketsTest, IntegerFieldRefusesAFraction) {
    QOUT_PUBLIC_NEW header;
    // A fraction is refused rather than cut down to 1.
    EXPECT_THROW(TextToObject(QStringLiteral("<ErrCode>1.5</ErrCode>"), &header), MavuError);
    try {
        DelimitedToObject(QStringLiteral("x"), &header, u'|');
    } catch (const MavuError& error) {
        EXPECT_TRUE(error.message().endsWith(QStringLiteral("字段名：ErrCode，'x' is not a valid integer value")));
    }
}

TEST(ServicePacketsTest, OtherModesAndNullObjectsDoNothing) {
    QString text = QStringLiteral("unchanged");
    DealPackageClass(nullptr, text, 1, u'|');
    QIN_AMOUNT_NEW request;
    DealPackageClass(&request, text, 5, u'|');
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    // Called directly with a null object, the row writer clears the output, whereas
    // DealPackageClass above left it alone.
    ObjectToDelimited(nullptr, u'|', text);
    EXPECT_EQ(text, QString());
}

class BatchMoveTest : public MessagingFixture {
protected:
    IN_INSTANCE_BATCHMOVE header;
    // The braces give the number of elements, so there are two default details.
    std::vector<IN_INSTANCE_BATCHMOVE_DETAIL> details{2};

    // The pointers refer to the elements of details and stay valid only while that vector is not
    // resized.
    std::vector<IN_INSTANCE_BATCHMOVE_DETAIL*> detailPointers() {
        std::vector<IN_INSTANCE_BATCHMOVE_DETAIL*> pointers;
        for (IN_INSTANCE_BATCHMOVE_DETAIL& detail : details) {
            pointers.push_back(&detail);
        }
        return pointers;
    }
    // Gives the message of the error, or an empty string when the call raises nothing. The reply
    // is dropped.
    QString raised(IN_INSTANCE_BATCHMOVE* h, const std::vector<IN_INSTANCE_BATCHMOVE_DETAIL*>& d) {
        QString reply;
        try {
            CallInstanceBatchMove(h, d, reply);
        } catch (const MavuError& error) {
            return error.message();
        }
        return {};
    }
};

TEST_F(BatchMoveTest, RefusedRequestsSendNothing) {
    header.l_move_count = 3;
    EXPECT_EQ(raised(&header, detailPointers()),
              QStringLiteral("CallInstanceBatchMove：指定的划转证券个数(3)和实际个数(2)不一致！"));
    EXPECT_EQ(raised(nullptr, detailPointers()), QStringLiteral("CallInstanceBatchMove：inInstanceBatchMove is nil!"));
    // The header still asks for 3, so the empty list is reported ahead of the count mismatch.
    EXPECT_EQ(raised(&header, {}), QStringLiteral("CallInstanceBatchMove：inInstanceBatchMoveDetails为空"));
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(BatchMoveTest, SendsHeaderTagsAndShortestDetailLines) {
    header.l_fund_id = 7;
    header.l_move_count = 2;
    header.vc_memo = QStringLiteral("实例持仓划转");
    header.vc_busin_opflag = QStringLiteral("207");
    details[0].l_instance_id = 1;
    details[0].vc_inter_code = QStringLiteral("600000");
    details[0].en_price = 1.5;
    details[0].en_occur_amount = 1000;
    details[1].en_price = 0.1;
    m_answer = [](const RecordedCall&, QString& reply) {
        reply = QStringLiteral("<ErrCode>0</ErrCode>");
        return 0;
    };
    QString reply;
    CallInstanceBatchMove(&header, detailPointers(), reply);

    ASSERT_EQ(services(), QStringList({"svc_mavu_insmove"}));
    const RecordedCall& call = m_calls[0];
    // Only the start is compared, because the remaining header tags and the records follow it.
    EXPECT_TRUE(call.request.startsWith(QStringLiteral("<l_fund_id>7</l_fund_id><l_move_count>2</l_move_count>")));
    EXPECT_EQ(call.field("vc_memo"), QStringLiteral("实例持仓划转"));
    // Each detail becomes a field vc_record_ plus its index from 0, holding a row of twelve items.
    // Floats are written in their shortest form here, 1.5 and 1000, not with the twelve decimals
    // of ObjectToDelimited.
    EXPECT_EQ(call.field("vc_record_0"), QStringLiteral("1|0|||600000|||1.5||0|0|1000"));
    EXPECT_EQ(call.field("vc_record_1"), QStringLiteral("0|0||||||0.1||0|0|0"));
    EXPECT_EQ(reply, QStringLiteral("<ErrCode>0</ErrCode>"));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("svc_mavu_insmove sInParam =") + call.request));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("svc_mavu_insmove sOutParam =<ErrCode>0</ErrCode>")));
}

TEST_F(BatchMoveTest, FailedCallRaisesTheReply) {
    // The count must match the two details, or the call would be refused before it reached the
    // service.
    header.l_move_count = 2;
    m_answer = [](const RecordedCall&, QString& reply) {
        reply = QStringLiteral("持仓不足");
        // The non-zero result marks the failure; the reply then serves as the reason at the end of
        // the message.
        return -1;
    };
    EXPECT_EQ(raised(&header, detailPointers()), QStringLiteral("CallInstanceBatchMove证券批量划转失败：持仓不足"));
}

} // namespace
