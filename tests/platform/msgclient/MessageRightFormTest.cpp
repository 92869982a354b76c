/*
 * Checks that the rights form shows an operator's message rights as boxes and that clicking them
 * changes what is saved. A form and its client work on the same edited rights:
 * CreateMessageRightForm takes an operator number, clicks alter the client's set, and
 * UpdateMsgRight on the client stores it under whatever number that call is given. Creating a
 * second form cuts the first one off, so the order of creating, clicking and saving matters.
 */
#include "platform/msgclient/MessageRightForm.h"

#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>

#include "tests/platform/msgclient/MessageClientFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

/// Operator 7 refuses broadcasts of 432 and holds a right row for a code the installation does not list.
class MessageRightFormTest : public MessageClientFixture {
protected:
    void SetUp() override {
        MessageClientFixture::SetUp();
        client->setEditedRights(
            {{QStringLiteral("432"), false}, {QStringLiteral("434"), true}, {QStringLiteral("999"), false}});
        client->UpdateMsgRight(QString::number(kAddressee));
        // Emptied so that the tests see rights read back from the database, not those left over in
        // the client.
        client->setEditedRights({});
    }

    std::unique_ptr<TMessageRightForm> formOf(const QString& operatorNo) {
        QWidget* form = CreateMessageRightForm(*client, operatorNo);
        return std::unique_ptr<TMessageRightForm>(qobject_cast<TMessageRightForm*>(form));
    }

    /// The stored rows of an operator as code=receive, in code order.
    QString storedRights(int operatorNo) {
        // Reads the table itself, so saved rows are checked without the client; no rows give an
        // empty string.
        const mavu::sql::ResultSet rows =
            db->query("select vc_msg_type || '=' || c_receive from tmavumsgright where l_operator_no = " +
                      std::to_string(operatorNo) + " order by vc_msg_type");
        QStringList lines;
        for (size_t r = 0; r < rows.rowCount(); ++r)
            lines << mavu::sql::cellString(rows, r, 0);
        return lines.join(u',');
    }
};

struct BoxCase : testsupport::LabelledCase {
    const char* operatorNo;
    const char* msgType;
    bool shown;
    bool ticked;
};

class MessageRightBoxTest : public MessageRightFormTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(MessageRightBoxTest, ShowsEachCodeTickedWhenReceived) {
    const BoxCase& c = GetParam();
    const auto form = formOf(QString::fromLatin1(c.operatorNo));
    ASSERT_NE(form, nullptr);
    QCheckBox* box = form->ReceiveBox(QString::fromLatin1(c.msgType));
    ASSERT_EQ(box != nullptr, c.shown);
    if (box) {
        EXPECT_EQ(box->isChecked(), c.ticked);
        EXPECT_TRUE(box->text().startsWith(QString::fromLatin1(c.msgType)));
    }
}

// Operator 7 has rows 432=0, 434=1 and 999=0, while 0 has none; a listed code without a row counts
// as received, and 999 gets a box only where a row names it.
INSTANTIATE_TEST_SUITE_P(Codes, MessageRightBoxTest,
                         testing::Values(BoxCase{{"RefusedCode"}, "7", "432", true, false},
                                         BoxCase{{"ReceivedCode"}, "7", "434", true, true},
                                         BoxCase{{"CodeWithoutARowIsReceived"}, "7", "600", true, true},
                                         BoxCase{{"CodeOnlyTheRightsName"}, "7", "999", true, false},
                                         BoxCase{{"NewOperatorReceivesAll"}, "0", "432", true, true},
                                         BoxCase{{"NewOperatorHasNoOtherCodes"}, "0", "999", false, false}),
                         testsupport::byLabel);

TEST_F(MessageRightFormTest, TheTickedBoxesAreSavedForTheOperator) {
    const auto form = formOf(QString::number(kAddressee));
    // A click toggles: 432 goes from 0 to 1 and 600, ticked for want of a row, to 0; 434 and 999
    // keep their values.
    form->ReceiveBox(QStringLiteral("432"))->click();
    form->ReceiveBox(QStringLiteral("600"))->click();
    EXPECT_EQ(client->UpdateMsgRight(QString::number(kAddressee)), 1);
    EXPECT_EQ(storedRights(kAddressee), QStringLiteral("432=1,434=1,600=0,999=0"));
}

TEST_F(MessageRightFormTest, ANewOperatorsFormIsSavedUnderHisNewNumber) {
    const auto form = formOf(QStringLiteral("0"));
    form->ReceiveBox(QStringLiteral("301"))->click();
    client->UpdateMsgRight(QStringLiteral("8"));
    EXPECT_EQ(storedRights(8), QStringLiteral("301=0"));
}

TEST_F(MessageRightFormTest, AFormOfRightsLoadedEarlierNoLongerEdits) {
    const auto earlier = formOf(QString::number(kAddressee));
    // Opening this form takes over the client's edited rights, so the click on the earlier one
    // changes nothing and operator 8 gets no row.
    const auto current = formOf(QStringLiteral("0"));
    earlier->ReceiveBox(QStringLiteral("600"))->click();
    client->UpdateMsgRight(QStringLiteral("8"));
    EXPECT_EQ(storedRights(8), QString());
}

TEST_F(MessageRightFormTest, WithoutTheLibraryThereIsNoForm) {
    client->setAvailable(false);
    EXPECT_EQ(CreateMessageRightForm(*client, QString::number(kAddressee)), nullptr);
}

} // namespace
