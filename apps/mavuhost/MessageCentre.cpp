#include "apps/mavuhost/MessageCentre.h"

namespace mavuhost {

namespace {

QString captioned(const QString& caption, const QString& text) {
    return caption.isEmpty() ? text : caption + QStringLiteral("：") + text;
}

} // namespace

QString MessageCentreText(const TqmMsg& msg) {
    if (msg.MsgType == u"301") {
        return captioned(msg.MsgCaption, msg.MsgText.section(u'|', 0, 0) + QStringLiteral("表数据更新"));
    }
    if (msg.MsgType == u"302") {
        return captioned(msg.MsgCaption, msg.MsgTitle);
    }
    const QString title = msg.MsgTitle.isEmpty() ? msg.MsgCaption : msg.MsgTitle;
    return msg.MsgText.isEmpty() ? title : title + QStringLiteral("：") + msg.MsgText;
}

} // namespace mavuhost
