/*
 * Builds the settings form for the organisation import and shows the expected Excel layout in its
 * memo. The constructor passes the interface type to the base form, sets the captions and appends
 * kLayout line by line. SetWord then swaps one word in the texts already on screen, so it depends
 * on what the constructor put there.
 */
#include "admin/organisations/OrganizationConfigFrm.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The lengths repeat the limits of the organisation dialog's edits, for example 1024 for the
// address and 128 for the mailbox, so both places have to change together.
const char* const kLayout[] = {
    "  公司信息导入接口说明：",
    "  文件格式：",
    "      EXCEL文件：*.xls、*.xlsx                     文件名：ORGINFO#YYYYMMDD.xls",
    "      字段名称        XLS列     是否必填  说明",
    "      上级公司代码    第一列    可填      已废弃，不再使用",
    "      公司代码        第二列    必填      站点类型为7时必须为4位",
    "      公司简称        第三列    必填      新增公司时必填，长度1-256",
    "      公司全称        第四列    必填      长度1-256",
    "      公司类型        第五列    可填      数据字典60645",
    "      公司地址        第六列    可填      最长1024",
    "      联系人          第七列    可填      最长32",
    "      手机            第八列    可填      最长32",
    "      电话            第九列    可填      最长32",
    "      邮箱            第十列    可填      最长128",
    "      QQ              第十一列  可填      最长32",
    "      备用联系人      第十二列  可填      最长32",
    "      备用手机        第十三列  可填      最长32",
    "      备用电话        第十四列  可填      最长32",
    "      备用邮箱        第十五列  可填      最长128",
    "      备用QQ          第十六列  可填      最长32",
    "  注意：",
    "      1.EXCEL文件以【XLS】对应的字段顺序匹配；",
    "      2.EXCEL文件第一行为字段名称，数据从第二行开始；",
    "      3.数据行之间不能有空行；",
    "      4.长度按字节计算。",
};

} // namespace

TOrganizationConfig::TOrganizationConfig(QWidget* owner, std::uint8_t mode)
    : TQmImportDataConfigform(owner, mode, QString(), QStringLiteral("9")) {
    setObjectName(QStringLiteral("OrganizationConfig"));
    setWindowTitle(QStringLiteral("公司信息导入配置"));
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("公司信息导入配置"));
    SetFileFilter(1);
    for (const char* line : kLayout) {
        mmMain->appendPlainText(QString::fromUtf8(line));
    }
}

// Works on the displayed text, not on kLayout: once 公司 has been replaced by a word that does not
// contain it, a second call finds nothing to replace.
void TOrganizationConfig::SetWord(const QString& word) {
    const auto replaced = [&word](QString text) { return text.replace(QStringLiteral("公司"), word); };
    setWindowTitle(replaced(windowTitle()));
    auto* title = findChild<QLabel*>(QStringLiteral("lblTitle"));
    title->setText(replaced(title->text()));
    mmMain->setPlainText(replaced(mmMain->toPlainText()));
}
