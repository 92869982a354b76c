// The rival group templates: the rules of their dialogs as tables, and the frame's review queue, layer types and
// group checks offscreen, on the rows of groups/data/groups.sql.
#include <algorithm>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "counterparties/templates/RivalTemplateRules.h"
#include "counterparties/templates/RivalgroupTemplateEdit.h"
#include "counterparties/templates/RivalgroupTemplateSetFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/counterparties/groups/GroupsFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

// The first argument alone decides whether type 2 is offered, and the second supplies the noun
// inside the labels, so the same codes read 按基金序号 or 按产品序号. LayerTypeText takes no such flag: a
// stored 2 gets its label even where the list leaves it out, and an unlisted code such as 9 gives
// an empty text.
TEST(RivalTemplateRulesTest, LayerTypesOfferAccountGroupsOnlyWithTypeB) {
    EXPECT_EQ(
        LayerTypeItems(true, QStringLiteral("基金")),
        QStringList({QStringLiteral("1|按基金序号"), QStringLiteral("2|按账户分组"), QStringLiteral("3|按基金类型")}));
    EXPECT_EQ(LayerTypeItems(false, QStringLiteral("产品")),
              QStringList({QStringLiteral("1|按产品序号"), QStringLiteral("3|按产品类型")}));
    EXPECT_EQ(LayerTypeText(QStringLiteral("2"), QStringLiteral("基金")), QStringLiteral("按账户分组"));
    EXPECT_EQ(LayerTypeText(QStringLiteral("9"), QStringLiteral("基金")), QString());
}

// The value -1 counts only as a whole element of the comma list, so "-13,1" passes although it
// begins with the same characters, while "1,-1" and "-1,3" are refused in either order. An empty
// choice passes this check but not IsGroupIdList below.
TEST(RivalTemplateRulesTest, MinusOneStandsAloneAndTheListKeepsToItsColumn) {
    const std::pair<const char*, bool> choices[] = {{"-1", true},  {"1,-1", false}, {"-1,3", false},
                                                    {"1,3", true}, {"-13,1", true}, {"", true}};
    for (const auto& [groups, accepted] : choices) {
        EXPECT_EQ(GroupChoiceRefusal(QString::fromLatin1(groups)).isEmpty(), accepted) << groups;
    }
    // The limit is on the characters of the joined list, commas included, not on the number of
    // groups. Exactly 1000 still passes and 1001 is the first length refused.
    EXPECT_TRUE(GroupListLengthRefusal(QString(1000, u'1')).isEmpty());
    EXPECT_EQ(GroupListLengthRefusal(QString(1001, u'1')),
              QStringLiteral("分组序号选择过多,超过该字段允许的长度,请对分组进行优化设置!"));
    // IsGroupIdList is the stricter check of form: whole numbers separated by single commas, with
    // -1 only by itself. "1," fails because nothing follows its comma.
    const std::pair<const char*, bool> lists[] = {{"-1", true},      {"1,13,31", true}, {"1,-1", false},
                                                  {"1;drop", false}, {"1,", false},     {"", false}};
    for (const auto& [groups, valid] : lists) {
        EXPECT_EQ(IsGroupIdList(QString::fromLatin1(groups)), valid) << groups;
    }
}

class RivalTemplateTest : public GroupsFixture {
protected:
    // Initialises the frame for menu 1604 before its first query and hands ownership to the
    // caller. Tests set parameters and log in before calling this, so the frame opens under those
    // settings.
    std::unique_ptr<TRivalgroupTemplateSet> openTemplates() {
        auto frame = std::make_unique<TRivalgroupTemplateSet>();
        frame->InitFrame(QStringLiteral("1604"));
        frame->RefreshQuery();
        return frame;
    }
    /// Adds a template of fund 1 allowing `groups` through the dialog; the layer types offered are kept.
    void add(TRivalgroupTemplateSet& frame, const QString& groups) {
        // The handler is queued before the click because btnAddClick opens the dialog and runs it
        // within the call. When add returns, m_layerTypes and m_groupsAccepted therefore already
        // hold this dialog's results.
        m_ui.pushDialog([this, groups](QDialog& dialog) {
            // The cast is unchecked, so the next dialog to open has to be the template form.
            auto& form = static_cast<TEditRivalgroupTemplateForm&>(dialog);
            // The items are copied before a type is chosen, so they show what the dialog offers on
            // opening.
            m_layerTypes = form.fmDicLayerType->Items();
            form.fmDicLayerType->SetValue(QStringLiteral("3"));
            // The change handler is called explicitly after the layer type is set and before the
            // layer number is filled in, following the order in which a user would work.
            form.fmDicLayerTypeChange();
            form.fmDicLayerNo->SetValue(QStringLiteral("-1"));
            form.fmEntrustDirection1->SetValue(QStringLiteral("1"));
            form.fmDicGroupIds->SetValue(groups);
            m_groupsAccepted = form.fmDicGroupIdsValidate();
            // OK is pressed only for an accepted list, so a refused one is never submitted and a
            // test can expect no row from it.
            if (m_groupsAccepted) {
                form.btnOk->click();
            }
        });
        frame.btnAddClick();
    }
    // Both members describe the latest call of add and are overwritten by the next one.
    QStringList m_layerTypes;
    bool m_groupsAccepted = false;
};

// Direction 3 has two rows here, 融资 with list order 2 and 正回购 with list order 1, and the lower
// order supplies the name. The 买入 row is not inserted by this script, so it comes from the
// fixture's rows.
TEST_F(RivalTemplateTest, TheEntrustListsTakeTheFirstRowOfEachDirectionOfTheirClasses) {
    database().executeScript(
        "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, "
        "l_list_order, vc_busin_class) values ('1', '!', '3', '融资', 2, '2');"
        "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, "
        "l_list_order, vc_busin_class) values ('5', '!', '3', '正回购', 1, 'C');"
        "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, "
        "l_list_order, vc_busin_class) values ('3', '!', '4', '场外', 1, '2');"
        "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, "
        "l_list_order, vc_busin_class) values ('1', '!', 'j', '其他', 0, '2');"
        "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, "
        "l_list_order, vc_busin_class) values ('2', '!', '15', '申购', 5, 'I');"
        "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, "
        "l_list_order, vc_busin_class) values ('2', '!', '17', '赎回', 4, 'I');"
        "insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, "
        "l_list_order, vc_busin_class) values ('6', '!', '2', '卖出', 3, 'B');");
    // Directions 4, j and 17 stay out. 17 has the same market and class as the listed 15, so the
    // class alone does not admit a row. The result is in text order, which puts 15 before 2.
    EXPECT_EQ(rows(TemplateEntrustSQL()), QStringList({QStringLiteral("1|买入"), QStringLiteral("15|申购"),
                                                       QStringLiteral("2|卖出"), QStringLiteral("3|正回购")}));
    EXPECT_EQ(rows(ControlEntrustSQL()), QStringList({QStringLiteral("1|买入"), QStringLiteral("3|正回购")}));
}

TEST_F(RivalTemplateTest, WithoutAccountGroupTypeBLayerTwoIsNotOfferedButStillShown) {
    // The type is written straight to the table because the dialog would not offer 2 here.
    database().executeScript("update trivalgrouptemplate set c_layer_type = '2' where l_serial_id = 1;");
    auto frame = openTemplates();
    add(*frame, QStringLiteral("1"));
    EXPECT_EQ(m_layerTypes.size(), 2);
    const QList<TColumnEh>& columns = frame->dbgridEhInfo->Columns();
    // The column is located by field name, so the test does not depend on the grid's layout. The
    // assertion after it must stay fatal, since the position is used as a model index below.
    const auto layer = std::find_if(columns.begin(), columns.end(),
                                    [](const TColumnEh& column) { return column.FieldName == u"C_LAYER_TYPE"; });
    ASSERT_NE(layer, columns.end());
    TDataSetModel& model = frame->dbgridEhInfo->model();
    // Row 0 has to be template 1, the one changed above; the template just added has layer type 3.
    EXPECT_EQ(model.data(model.index(0, int(layer - columns.begin()))).toString(), QStringLiteral("按账户分组"));
}

TEST_F(RivalTemplateTest, MinusOneAloneIsSavedAndWithOtherGroupsRefused) {
    auto frame = openTemplates();
    add(*frame, QStringLiteral("1,-1"));
    EXPECT_FALSE(m_groupsAccepted);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("分组序号-1不能和其他分组序号一起！")));
    add(*frame, QStringLiteral("-1"));
    // Serial ids from 100 up select what this test saved. A single row shows that the refused
    // "1,-1" left nothing behind. The last part is empty because add never fills in the buy
    // settlement.
    EXPECT_EQ(rows(QStringLiteral("select vc_group_ids||':'||vc_layer_id||':'||c_buy_settlement from "
                                  "trivalgrouptemplate where l_serial_id >= 100")),
              QStringList({QStringLiteral("-1:-1:")}));
    EXPECT_EQ(notices(), QStringList({QStringLiteral("trivalgrouptemplate:0")}));
}

TEST_F(RivalTemplateTest, AModifyAndADeleteAnnounceTheTemplates) {
    // The fund that template 1's layer names, among the funds its layer picker offers.
    execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status) values (1, '甲基金', '2')"));
    auto frame = openTemplates();
    ASSERT_EQ(frame->queryInfo->RecordCount(), 2);
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TEditRivalgroupTemplateForm&>(dialog);
        form.fmEntrustDirection1->SetValue(QStringLiteral("1"));
        form.btnOk->click();
    });
    frame->btnModifyClick();
    // An empty list of boxes shows that the modification was saved without any objection. It has
    // to be checked before the delete, which asks a question of its own.
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(notices(), QStringList({QStringLiteral("trivalgrouptemplate:0")}));
    // The answer is queued before the click, as the delete asks for confirmation while it runs.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnDeleteClick(false);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from trivalgrouptemplate")), QStringList({QStringLiteral("1")}));
    // Notices accumulate over the test, so the second, identical entry is the one sent by the
    // delete.
    EXPECT_EQ(notices(),
              QStringList({QStringLiteral("trivalgrouptemplate:0"), QStringLiteral("trivalgrouptemplate:0")}));
}

// With parameter 60648 at 1, an add goes to tcheckrivalgrouptemplate: the live table stays at two
// rows and no notice is sent. Only the approval by a second operator brings the count to three and
// sends the single notice.
TEST_F(RivalTemplateTest, UnderReviewAnAddIsQueuedAndTheReviewerSeesItsSerialId) {
    setParameter(60648, QStringLiteral("1"));
    auto frame = openTemplates();
    add(*frame, QStringLiteral("3"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from trivalgrouptemplate")), QStringList({QStringLiteral("2")}));
    const QStringList queued = rows(QStringLiteral("select l_serial_id from tcheckrivalgrouptemplate"));
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(notices(), QStringList());
    // The templates' review right is 'a' of menu 1604.
    execute(QStringLiteral("update topmenurights set vc_menu_rights = '078a' where l_operator_no = 1003"));
    login(1003);
    auto review = openTemplates();
    // openTemplates has already queried in the frame's initial mode, so the list must be queried
    // again after the mode is changed.
    review->ListMode = QStringLiteral("2");
    review->RefreshQuery();
    QString shown;
    // This first pass only reads the serial id and presses nothing, so the entry stays queued for
    // the second pass. Capturing shown by reference is fine because the handler runs inside
    // btnCheckClick.
    m_ui.pushDialog(
        [&shown](QDialog& dialog) { shown = static_cast<TEditRivalgroupTemplateForm&>(dialog).edtSerialId->text(); });
    review->btnCheckClick();
    EXPECT_EQ(shown, queued.first());
    EXPECT_EQ(notices(), QStringList());
    // Approved, the template is live and the other clients reload the templates.
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TEditRivalgroupTemplateForm&>(dialog).btnCheck->click(); });
    review->btnCheckClick();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from trivalgrouptemplate")), QStringList({QStringLiteral("3")}));
    EXPECT_EQ(notices(), QStringList({QStringLiteral("trivalgrouptemplate:0")}));
}

// Entry 82 belongs to organisation 3 and department 31. Entry 83 shares the organisation but not
// the department and is left out, and so is 81, whose zeros do not make it visible to everyone.
TEST_F(RivalTemplateTest, UnderIsolationTheReviewListHoldsOnlyTheOperatorsOwnEntries) {
    setParameter(60648, QStringLiteral("1"));
    setParameter(61021, QStringLiteral("1"));
    setParameter(61068, QStringLiteral("1"));
    for (const auto& [input, org, dept] : {std::tuple{81, 0, 0}, std::tuple{82, 3, 31}, std::tuple{83, 3, 32}}) {
        // A queued entry consists of two rows joined by l_input_no, the general one in tcheck and
        // the template's own. The entering operator is 1001, not the 1003 who reviews.
        execute(QStringLiteral("insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                               "c_input_flag, c_check_flag) values (%1, 20261201, 90000, 1001, '1', '1')")
                    .arg(input));
        // QString::arg replaces every occurrence of the lowest marker, so the first call fills
        // both the input number and the serial id. For 82 the values become 82, 82, '3', '-1',
        // '-1', 3, 31.
        execute(QStringLiteral("insert into tcheckrivalgrouptemplate (l_input_no, l_serial_id, c_layer_type, "
                               "vc_layer_id, vc_group_ids, l_org_id, l_dept_id) values (%1, %1, '3', '-1', '-1', %2, "
                               "%3)")
                    .arg(input)
                    .arg(org)
                    .arg(dept));
    }
    login(1003);
    auto review = openTemplates();
    review->ListMode = QStringLiteral("2");
    review->RefreshQuery();
    QStringList listed;
    // In review mode the entries are read from queryChkInfo, not from the queryInfo that holds the
    // live templates.
    for (review->queryChkInfo->First(); !review->queryChkInfo->Eof(); review->queryChkInfo->Next()) {
        listed.append(review->queryChkInfo->FieldByName(QStringLiteral("L_INPUT_NO"))->AsString());
    }
    EXPECT_EQ(listed, QStringList({QStringLiteral("82")}));
}

} // namespace
