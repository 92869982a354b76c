/*
 * Drives the payment bill from a call of PrintPaymentBill to the saved document, the optional PDF
 * and the paper numbers left in the database. Each run reads a template path from tinterfacepath,
 * may open a bank dialog and then a print preview, and writes into the doc folder below m_dir. The
 * tests queue a handler for a dialog before they make the call that opens it, then compare files,
 * message boxes and the counters. Two later tests skip printing and open the bank dialog directly
 * on a field list; others check the template's fields and the number reservation alone.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "common/comm/qmComm.h"
#include "holdings/cash/bills/BillFields.h"
#include "holdings/cash/bills/OutOlePrint.h"
#include "holdings/cash/bills/OutSelectBank.h"
#include "holdings/cash/bills/PaymentBill.h"
#include "platform/office/DocxDocument.h"
#include "tests/holdings/cash/TransferFixture.h"
#include "tests/platform/office/DocxFixture.h"

namespace {

using mavu::host::MbResult::No;

class PaymentBillTest : public TransferFixture {
protected:
    // The base fixture must be set up first, since useTemplate already runs SQL. Tests that need
    // another template call useTemplate again, which replaces the demo path.
    void SetUp() override {
        TransferFixture::SetUp();
        useTemplate(QStringLiteral(MAVU_DEMO_TEMPLATE));
    }
    // Deleting before inserting leaves one row for type 8, subtype 5, so a later call replaces the
    // path instead of adding a second candidate.
    void useTemplate(const QString& path) {
        execute(
            QStringLiteral("delete from tinterfacepath where c_interface_type = '8' and c_interface_subtype = '5'"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('8', '5', '%1')")
                    .arg(path));
    }
    /// A template of its own whose body holds the fields.
    QString ownTemplate(const QStringList& names) {
        const QString path = m_dir.filePath(QStringLiteral("own.docx"));
        // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
        // compile in a function returning QString.
        EXPECT_TRUE(docxfixture::WriteDocx(path, docxfixture::FieldsParagraph(names)));
        useTemplate(path);
        return path;
    }
    /// The bank dialog completes the two remarks the template asks for and accepts.
    void acceptBankDialog() {
        // The handler only waits here; it runs when the bill opens its dialog. Its cast is
        // unchecked, so it must be queued ahead of the preview handler, in the order in which the
        // two dialogs appear.
        m_ui.pushDialog([](QDialog& dialog) {
            auto& bank = static_cast<TfmOutSelectBank&>(dialog);
            for (const char* field : {"sPayTerm", "sCompanyName"}) {
                static_cast<QLineEdit*>(bank.FieldControl(QLatin1String(field)))->setText(QStringLiteral("当日"));
            }
            bank.btnOkClick();
        });
    }
    /// The preview prints into a PDF file, or closes without printing.
    void preview(bool print) {
        // print is captured by value because the handler runs after preview() has returned.
        m_ui.pushDialog([print](QDialog& dialog) {
            auto& shown = static_cast<TfmOutOlePrint&>(dialog);
            if (print) {
                shown.cbbPrinters->setCurrentText(TfmOutOlePrint::PdfPrinterName());
                shown.btnPrintClick();
            }
            // The dialog is accepted in both cases, so whether a number is used up depends on the
            // print click and not on the dialog result.
            dialog.accept();
        });
    }
    // Returns bare file names, and an empty list while the folder does not exist yet.
    QStringList documents(const QString& filter = QStringLiteral("*.docx")) const {
        return QDir(m_dir.filePath(QStringLiteral("doc"))).entryList({filter}, QDir::Files);
    }
    // Joins paragraphs and table rows without a separator and puts a bar between cells, so an
    // expected text must lie within one block or cell or spell out the joined form.
    QString documentText(const QString& name) const {
        QString text;
        for (const auto& block : mavu::office::TDocxDocument(m_dir.filePath(QStringLiteral("doc/")) + name).Blocks()) {
            text += block.text;
            for (const QStringList& row : block.rows) {
                text += row.join(u'|');
            }
        }
        return text;
    }
    // Each row reads counter, operation, paper number, joined by bars. "3|9001|" means that the
    // fund's next number is 3 and operation 9001 has none yet. The counter repeats in both rows
    // because it comes from a subquery on fund 1.
    QStringList numbers() {
        return rows(QStringLiteral("select (select l_paper_no from tfundinfo where l_fund_id = 1), l_busin_no, "
                                   "l_paper_no from tcashbusiness where l_busin_no in (9001, 9002) order by 2"));
    }
    static bool print(const char* businNo, double amount = 250.5) {
        return PrintPaymentBill(QStringLiteral("1"), QStringLiteral("1"), QLatin1String(businNo), QStringLiteral("11"),
                                QStringLiteral("12"), amount);
    }
};

// Operation 9001 starts without a number and the counter stands at 3. Printing gives the order
// number 3, which also ends the file name, and moves the counter to 4; operation 9002 keeps its 7.
TEST_F(PaymentBillTest, APrintedNewOrderIsFilledAndNumbered) {
    acceptBankDialog();
    preview(true);
    EXPECT_TRUE(print("9001"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    const QStringList saved = documents();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved.first().startsWith(QStringLiteral("全球基金")));
    EXPECT_TRUE(saved.first().endsWith(QStringLiteral("年 第3号.docx")));
    const QString text = documentText(saved.first());
    EXPECT_TRUE(text.contains(QStringLiteral("人民币") + AmountToChinese(250.5))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("内部划拨")));
    EXPECT_TRUE(text.contains(QStringLiteral("￥250.50")));
    EXPECT_TRUE(text.contains(QStringLiteral("63001")));
    EXPECT_TRUE(text.contains(QStringLiteral("全球精选证券投资基金")));
    EXPECT_EQ(documents(QStringLiteral("*.pdf")).size(), 1);
    EXPECT_EQ(numbers(), (QStringList{"4|9001|3", "4|9002|7"}));
}

TEST_F(PaymentBillTest, EachShownFieldOfTheBankDialogHasOneCaption) {
    QStringList captions;
    m_ui.pushDialog([&captions](QDialog& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // isVisibleTo asks whether the label would show together with the dialog, so it leaves
            // out labels hidden on purpose without depending on the dialog being on screen.
            if (label->isVisibleTo(&dialog) && !label->text().isEmpty()) {
                captions.append(label->text());
            }
        }
        dialog.reject();
    });
    print("9001");
    EXPECT_EQ(captions.count(QStringLiteral("备注:")), 1) << captions.join(u' ').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("公司名称:")));
    // removeDuplicates returns how many entries it dropped; 0 proves the captions distinct. It
    // changes the list, so the checks on its content come first.
    EXPECT_EQ(captions.removeDuplicates(), 0);
}

TEST_F(PaymentBillTest, TheDemoTemplateHoldsEveryFieldOfTheBillOnce) {
    TBillFields fields;
    ASSERT_TRUE(InitBillFieldNames(fields));
    QStringList names;
    for (const TFormField& field : fields) {
        names.append(field.Name);
    }
    // Both lists are sorted and compared whole, so the position in the template is free, while a
    // missing, an extra or a repeated field makes them differ.
    QStringList held = mavu::office::TDocxDocument(QStringLiteral(MAVU_DEMO_TEMPLATE)).FormFieldNames();
    held.sort();
    names.sort();
    EXPECT_EQ(held, names);
}

// Operation 9002 already has number 7. The reprint uses it again and leaves the counter at 3, so
// no number is spent on a second copy.
TEST_F(PaymentBillTest, AReprintKeepsTheOperationsNumberAndTheFundsCounter) {
    acceptBankDialog();
    preview(true);
    EXPECT_TRUE(print("9002"));
    ASSERT_EQ(documents().size(), 1);
    EXPECT_TRUE(documents().first().endsWith(QStringLiteral("第7号.docx")));
    EXPECT_EQ(numbers(), (QStringList{"3|9001|", "3|9002|7"}));
}

// The call still succeeds and the filled document stays on disk, but the counter is back at 3 and
// the order has no number, so the next bill can take 3.
TEST_F(PaymentBillTest, ClosingThePreviewWithoutPrintingConsumesNoNumber) {
    acceptBankDialog();
    preview(false);
    EXPECT_TRUE(print("9001"));
    EXPECT_EQ(documents().size(), 1);
    EXPECT_EQ(numbers(), (QStringList{"3|9001|", "3|9002|7"}));
}

TEST_F(PaymentBillTest, TwoOrdersOfOneFundReserveDifferentNumbers) {
    int first = 3;
    // Both callers hold the stale value 3. ReservePaperNo writes the number really reserved back
    // into its argument, so the second gets 4 and the counter ends at 5.
    int second = 3; // read before the first reserved
    ReservePaperNo(QStringLiteral("1"), first);
    ReservePaperNo(QStringLiteral("1"), second);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    // The first given back while the second holds the next number: the number stays unused.
    ReleasePaperNo(QStringLiteral("1"), first);
    EXPECT_EQ(rows(QStringLiteral("select l_paper_no from tfundinfo where l_fund_id = 1")), QStringList{"5"});
    // A release lowers the counter only when the number is the last one handed out. With the
    // counter at 5, giving back 3 changes nothing, while giving back 4 sets it to 4.
    ReleasePaperNo(QStringLiteral("1"), second);
    EXPECT_EQ(rows(QStringLiteral("select l_paper_no from tfundinfo where l_fund_id = 1")), QStringList{"4"});
}

TEST_F(PaymentBillTest, AFundNameCannotLeaveTheDocumentDirectory) {
    execute(QStringLiteral("update tfundinfo set vc_fund_name = '../全球/基金' where l_fund_id = 1"));
    // The name was changed by SQL behind the in-memory tables, so they are emptied before the bill
    // looks up the fund.
    mavu::memtable::clearAll();
    acceptBankDialog();
    preview(false);
    EXPECT_TRUE(print("9001"));
    ASSERT_EQ(documents().size(), 1);
    // The leading "../" comes out as two underscores and the inner slash as one, so the name holds
    // no path step and the file is found directly in the doc folder.
    EXPECT_TRUE(documents().first().startsWith(QStringLiteral("__全球_基金"))) << documents().first().toStdString();
    EXPECT_EQ(
        BillFileName(QStringLiteral("a\\b:c"), QStringLiteral("基金"), QStringLiteral("2026"), QStringLiteral("1")),
        QStringLiteral("a_b_c基金 投 2026年 第1号.docx"));
}

TEST_F(PaymentBillTest, AMissingTemplateStopsBeforeAnyNumberIsUsed) {
    const QString path = m_dir.filePath(QStringLiteral("none.docx"));
    useTemplate(path);
    EXPECT_FALSE(print("9001"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("找不到文件：") + path});
    EXPECT_EQ(numbers(), (QStringList{"3|9001|", "3|9002|7"}));
}

TEST_F(PaymentBillTest, ATemplateWithoutFieldsAsksFirst) {
    const QString path = m_dir.filePath(QStringLiteral("empty.docx"));
    ASSERT_TRUE(docxfixture::WriteDocx(path, docxfixture::Paragraph(docxfixture::Text(QStringLiteral("划款单")))));
    useTemplate(path);
    m_ui.pushAnswer(No);
    EXPECT_FALSE(print("9001"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("模板无待填文本域，继续打印吗?")});
    EXPECT_TRUE(documents().isEmpty());
}

// iNum is a known field and is left out of the question; only sOther is listed. Answering No ends
// the call with false.
TEST_F(PaymentBillTest, UnknownFieldsAreNamedInTheQuestion) {
    ownTemplate({"iNum", "sOther"});
    m_ui.pushAnswer(No);
    EXPECT_FALSE(print("9001"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("无法识别以下文本域: \r\nsOther\r\n继续打印吗?")});
}

// None of these three fields needs input from the user, so no bank handler is queued and the list
// of shown dialogs must not contain fmOutSelectBank.
TEST_F(PaymentBillTest, ATemplateOfAutomaticFieldsSkipsTheBankDialog) {
    ownTemplate({"iNum", "sUpCurCash", "sFundCode"});
    preview(true);
    EXPECT_TRUE(print("9001"));
    for (const auto& dialog : m_ui.dialogs()) {
        EXPECT_NE(dialog.objectName, QStringLiteral("fmOutSelectBank"));
    }
    ASSERT_EQ(documents().size(), 1);
    // The whole text is compared, so the five blanks behind sFundCode count as well.
    EXPECT_EQ(documentText(documents().first()),
              QStringLiteral("iNum:3sUpCurCash:人民币") + AmountToChinese(250.5) + QStringLiteral("sFundCode:     "));
}

TEST_F(PaymentBillTest, TheBankDialogRefusesAnEmptyReceiverAndALongRemark) {
    TBillFields fields;
    ASSERT_TRUE(InitBillFieldNames(fields));
    for (const char* name : {"sRevName", "sComment"}) {
        // Exists marks a field as present in the template. Setting it by hand lets the dialog be
        // tested without a document.
        fields[BillFieldIndex(fields, QLatin1String(name))].Exists = true;
    }
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TfmOutSelectBank&>(dialog).btnOkClick(); });
    // Unit 99 supplies no receiving account, so the receiver's name stays empty and OK is refused.
    EXPECT_FALSE(EditBillBankInfo(fields, ReceivingAccountSQL(QStringLiteral("2"), QStringLiteral("99"))));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& bank = static_cast<TfmOutSelectBank&>(dialog);
        static_cast<QLineEdit*>(bank.FieldControl(QStringLiteral("sRevName")))->setText(QStringLiteral("收款人"));
        // At two bytes a character, 128 characters make 256 bytes, one more than the limit of 255.
        static_cast<QLineEdit*>(bank.FieldControl(QStringLiteral("sComment")))->setText(QString(128, u'备'));
        bank.btnOkClick();
    });
    EXPECT_FALSE(EditBillBankInfo(fields, ReceivingAccountSQL(QStringLiteral("2"), QStringLiteral("99"))));
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"请选择收款银行帐户!", "备注信息不能超过255个字节！"}));
}

// OK is clicked without typing anything, so the four values can only come from the account the
// query finds for unit 12. They are read back from fields, which the dialog fills on acceptance.
TEST_F(PaymentBillTest, TheBankDialogOffersTheTargetUnitsAccount) {
    TBillFields fields;
    ASSERT_TRUE(InitBillFieldNames(fields));
    for (const char* name : {"sRevName", "sRevID", "sRevOpenCount", "sRevIntrabankAccount"}) {
        fields[BillFieldIndex(fields, QLatin1String(name))].Exists = true;
    }
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TfmOutSelectBank&>(dialog).btnOkClick(); });
    EXPECT_TRUE(EditBillBankInfo(fields, ReceivingAccountSQL(QStringLiteral("2"), QStringLiteral("12"))));
    EXPECT_EQ(BillFieldValue(fields, QStringLiteral("sRevID")), QStringLiteral("6200112"));
    EXPECT_EQ(BillFieldValue(fields, QStringLiteral("sRevName")), QStringLiteral("全球信用户"));
    EXPECT_EQ(BillFieldValue(fields, QStringLiteral("sRevOpenCount")), QStringLiteral("托管银行上海分行"));
    EXPECT_EQ(BillFieldValue(fields, QStringLiteral("sRevIntrabankAccount")), QStringLiteral("102290012"));
}

} // namespace
