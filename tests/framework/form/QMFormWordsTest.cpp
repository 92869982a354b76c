/*
 * Checks how a form swaps placeholders in its captions for words held in system parameters when it
 * is shown. A sample form carries @JJ@, @ZH@ and @JG@ in its title, a label, a tab and two grid
 * headers; a test usually writes the parameters first, then shows the form and reads the texts
 * back. The parameterised suite at the end also writes a schema number to the host settings and
 * calls the caption rewriting directly.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include "framework/form/QMForm.h"
#include "tests/framework/FormFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

/// A label class of the form's own: not the listed label class.
class TCaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

/// A form whose caption, label, tab and grid column hold the placeholders.
class WordsForm : public TQMForm {
public:
    WordsForm() {
        setWindowTitle(QStringLiteral("@JJ@管理"));
        label = new QLabel(QStringLiteral("@JJ@代码"), this);
        // Same text as the plain label, so only the class differs between the two. Q_OBJECT gives
        // TCaptionLabel a class name of its own, by which it can be told from QLabel.
        ownLabel = new TCaptionLabel(QStringLiteral("@JJ@代码"), this);
        tabs = new QTabWidget(this);
        tabs->addTab(new QWidget, QStringLiteral("@ZH@信息"));
        grid = new QTableView(this);
        // The grid is the model's parent because setModel does not take ownership. The headers
        // live in the model, so zero rows are enough.
        auto* model = new QStandardItemModel(0, 2, grid);
        model->setHorizontalHeaderLabels({QStringLiteral("@JG@名称"), QStringLiteral("@ZH@编号")});
        grid->setModel(model);
    }

    QString columnTitle(int column) const { return grid->model()->headerData(column, Qt::Horizontal).toString(); }

    QLabel* label;
    QLabel* ownLabel;
    QTabWidget* tabs;
    QTableView* grid;
};

class QMFormWordsTest : public FormFixture {
protected:
    // 60077 supplies @JJ@, 61057 supplies @ZH@ and 61020 supplies @JG@. Call it before show, which
    // is when the form picks the words up.
    void setWords(const QString& fund, const QString& combi, const QString& company) {
        setParameter(60077, fund);
        setParameter(61057, combi);
        setParameter(61020, company);
    }
};

TEST_F(QMFormWordsTest, ShowReplacesThePlaceholdersWithTheParameterWords) {
    setWords(QStringLiteral("产品"), QStringLiteral("账户"), QStringLiteral("管理人"));
    WordsForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("产品管理"));
    EXPECT_EQ(form.label->text(), QStringLiteral("产品代码"));
    EXPECT_EQ(form.tabs->tabText(0), QStringLiteral("账户信息"));
    EXPECT_EQ(form.columnTitle(0), QStringLiteral("管理人名称"));
    EXPECT_EQ(form.columnTitle(1), QStringLiteral("账户编号"));
}

TEST_F(QMFormWordsTest, AFormShownAfterTheParametersChangeShowsTheNewWords) {
    setWords(QStringLiteral("产品"), QStringLiteral("账户"), QStringLiteral("管理人"));
    {
        // The first form is gone before the parameters change; the second must read them afresh
        // and not reuse words kept from the first.
        WordsForm first;
        first.show();
        EXPECT_EQ(first.label->text(), QStringLiteral("产品代码"));
    }
    setWords(QStringLiteral("基金"), QStringLiteral("组合"), QStringLiteral("公司"));
    WordsForm second;
    second.show();
    EXPECT_EQ(second.label->text(), QStringLiteral("基金代码"));
    EXPECT_EQ(second.tabs->tabText(0), QStringLiteral("组合信息"));
    EXPECT_EQ(second.columnTitle(0), QStringLiteral("公司名称"));
}

TEST_F(QMFormWordsTest, MissingParametersGiveTheDefaultWords) {
    // With nullopt for all three, the form falls back to 基金, 组合 and 公司 and does not leave the
    // words empty.
    setParameter(60077, std::nullopt);
    setParameter(61057, std::nullopt);
    setParameter(61020, std::nullopt);
    WordsForm form;
    form.show();
    EXPECT_EQ(form.FundWord(), QStringLiteral("基金"));
    EXPECT_EQ(form.CombiWord(), QStringLiteral("组合"));
    EXPECT_EQ(form.CompanyWord(), QStringLiteral("公司"));
}

TEST_F(QMFormWordsTest, ASubclassOfTheLabelClassKeepsItsPlaceholder) {
    setWords(QStringLiteral("产品"), QStringLiteral("账户"), QStringLiteral("管理人"));
    WordsForm form;
    form.show();
    EXPECT_EQ(form.ownLabel->text(), QStringLiteral("@JJ@代码"));
}

// Until show the word is empty, so replacing just removes the placeholder: @JJ@代码 becomes 代码. Not
// even the default word 基金 is in place yet.
TEST_F(QMFormWordsTest, TheFundWordIsEmptyBeforeTheFirstShow) {
    WordsForm form;
    EXPECT_EQ(form.ReplaceFundWord(QStringLiteral("@JJ@代码")), QStringLiteral("代码"));
}

struct SchemaCase : testsupport::LabelledCase {
    int schema;
    const char* text;
    const char* expected;
};

class ImageSchemaTest : public QMFormWordsTest, public testing::WithParamInterface<SchemaCase> {};

TEST_P(ImageSchemaTest, RewritesTheAssetUnitWordsOnlyInSchemaNine) {
    // Each case writes its own number before the form exists, so no case depends on the one run
    // before it.
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("ImageSchema"), QStringLiteral("SchemaNo"),
                          GetParam().schema);
    setWords(QStringLiteral("产品"), QStringLiteral("账户"), QStringLiteral("管理人"));
    WordsForm form;
    form.show();
    EXPECT_EQ(form.ReplaceCaptionWords(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().expected));
}

// In schema 9, with @ZH@ standing for 账户, @ZH@编号 would read 账户编号 but ends as 账户, and @ZH@名称 ends
// as 账号名称. Longer phrases must win over shorter ones: swapping 单元 first would turn 资产单元 into 资产账户.
// Schema 1 still fills the placeholders but leaves 资产单元 alone. The labels become test names, so
// they must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, ImageSchemaTest,
                         testing::Values(SchemaCase{"UnitNameSchema9", 9, "资产单元名称", "账号名称"},
                                         SchemaCase{"UnitSchema9", 9, "资产单元", "账户"},
                                         SchemaCase{"UnitCodeSchema9", 9, "资产单元编号", "账户"},
                                         SchemaCase{"CombiNameSchema9", 9, "@ZH@名称", "账号名称"},
                                         SchemaCase{"CombiCodeSchema9", 9, "@ZH@编号", "账户"},
                                         SchemaCase{"BareUnitSchema9", 9, "单元", "账户"},
                                         SchemaCase{"AllWordsSchema9", 9, "@JJ@@JG@@ZH@", "产品管理人账户"},
                                         SchemaCase{"UnitNameSchema1", 1, "资产单元名称", "资产单元名称"},
                                         SchemaCase{"UnitSchema1", 1, "资产单元", "资产单元"},
                                         SchemaCase{"CombiNameSchema1", 1, "@ZH@名称", "账户名称"},
                                         SchemaCase{"AllWordsSchema1", 1, "@JJ@@JG@@ZH@", "产品管理人账户"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace

#include "QMFormWordsTest.moc"
