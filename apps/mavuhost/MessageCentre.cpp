#include "apps/mavuhost/MessageCentre.h"

namespace mavuhost {

namespace {

QString captioned(const QString& caption, const QString& text) {
    return caption.isEmpty() ? text : caption + QStringLiteral("：") + text;
}

} // namespace

QString MessageCentreText(const TqmMsg& msg) {
    if (msg.MsgType == u"301") {
        return QString();
    }
    if (msg.MsgType == u"302") {
        return captioned(msg.MsgCaption, msg.MsgTitle);
    }
    const QString title = msg.MsgTitle.isEmpty() ? msg.MsgCaption : msg.MsgTitle;
    // A business notice's text is the record of the window it opens ('|'-separated fields), not for reading.
    const bool record = msg.MsgText.contains(u'|');
    if (title.isEmpty()) {
        return record ? QString() : msg.MsgText;
    }
    return msg.MsgText.isEmpty() || record ? title : title + QStringLiteral("：") + msg.MsgText;
}

} // namespace mavuhost
