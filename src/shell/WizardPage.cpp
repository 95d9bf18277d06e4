// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WizardPage.h"

#include <QCoreApplication>

namespace orr::shell {

namespace {

// Turns the wizard's parts into edits of a plain text with a caret, and builds a whole page by
// playing those edits in order. wizardEdit() describes one insert, wizardOrderCheck() tells
// whether its forerunners are in, and applyWizardEdit() carries an edit out on a WizardText. The
// edits share no state but the caret: each one counts from where the one before left it, so the
// caret distances hold only when the parts go in by WizardPart order.
constexpr QStringView kCrLf = u"\r\n";

bool isDone(const WizardDone& done, WizardPart part)
{
    return done[static_cast<int>(part)];
}

}  // namespace

WizardEdit wizardEdit(WizardPart part, const WizardFields& fields)
{
    // Each line end is two characters, and the caret distances below count both of them.
    const QString crLf = kCrLf.toString();
    switch (part) {
    case WizardPart::Html:
        // The seven line ends are the room for later parts: two end up above the head, two between
        // head and body, three below the body.
        return {true, 0, QStringLiteral("<HTML>") + crLf.repeated(7) + QStringLiteral("</HTML>"), 0};
    case WizardPart::Head:
        // From the start of the text to the second empty line after <HTML>.
        return {false, 10,
                QStringLiteral("<HEAD>") + crLf + QStringLiteral("<TITLE> ") + fields.TitleText +
                    QStringLiteral(" </TITLE>") + crLf + QStringLiteral("</HEAD>"),
                0};
    case WizardPart::Body:
        // Past two line ends, then back to the first empty line of the body.
        return {false, 4, QStringLiteral("<BODY>") + crLf.repeated(4) + QStringLiteral("</BODY>"), 13};
    case WizardPart::Text:
        // The closing line end puts the caret on a fresh line, where the link goes in without any
        // caret move.
        return {false, 0, fields.TextBox + crLf, 0};
    case WizardPart::Link:
        return {false, 0,
                QStringLiteral("<A HREF=\"") + fields.LinkSite + QStringLiteral("\">") + fields.Link +
                    QStringLiteral("</A>") + crLf,
                0};
    case WizardPart::Image:
        return {false, 0, QStringLiteral("<IMG SRC=\"") + fields.ImageText + QStringLiteral("\">"), 0};
    }
    return {};
}

// Each part asks only for its direct forerunners. Text looks at Body alone, because Body was
// itself refused until Html and Head were in.
std::optional<tags::BuildFailure> wizardOrderCheck(WizardPart part, const WizardDone& done)
{
    // The messages are only marked for translation where they stand; the lookup happens here, so
    // the context has to be the same "WizardPage" in both places.
    auto refuse = [](const char* message, const char* focus) {
        return tags::BuildFailure{QCoreApplication::translate("WizardPage", message), QString::fromLatin1(focus)};
    };
    switch (part) {
    case WizardPart::Html:
        break;
    case WizardPart::Head:
        if (!isDone(done, WizardPart::Html))
            return refuse(QT_TRANSLATE_NOOP("WizardPage",
                                            "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before "
                                            "inserting the Title."),
                          "TitleText");
        break;
    case WizardPart::Body:
        if (!isDone(done, WizardPart::Html) || !isDone(done, WizardPart::Head))
            return refuse(
                QT_TRANSLATE_NOOP("WizardPage",
                                  "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags "
                                  "before inserting the BODY tags."),
                "");
        break;
    case WizardPart::Text:
        if (!isDone(done, WizardPart::Body))
            return refuse(QT_TRANSLATE_NOOP("WizardPage",
                                            "Go to Previous Web Wizard screens and insert required HTML tags before "
                                            "inserting the text."),
                          "TextBox");
        break;
    case WizardPart::Link:
        if (!isDone(done, WizardPart::Text))
            return refuse(QT_TRANSLATE_NOOP("WizardPage",
                                            "Go to Previous Web Wizard screens and insert required HTML tags before "
                                            "inserting the hypertext."),
                          "Link");
        break;
    case WizardPart::Image:
        if (!isDone(done, WizardPart::Link))
            return refuse(QT_TRANSLATE_NOOP("WizardPage",
                                            "Go to Previous Web Wizard screens and insert required HTML tags before "
                                            "inserting the image."),
                          "ImageText");
        break;
    }
    return std::nullopt;
}

void applyWizardEdit(WizardText& page, const WizardEdit& edit)
{
    if (edit.replacesWholeText) {
        page.text = edit.text;
        page.caret = 0;
        return;
    }
    // Stops at the end of a shorter text; QString::insert() past the end would pad the gap with
    // spaces.
    page.caret = qMin(page.caret + edit.caretForward, page.text.size());
    page.text.insert(page.caret, edit.text);
    page.caret = qMax<qsizetype>(page.caret + edit.text.size() - edit.caretBack, 0);
}

QString wizardPage(const WizardFields& fields, int parts)
{
    WizardText page;
    // The loop number doubles as the WizardPart value, so the enum order is the insert order. Zero
    // or negative `parts` gives an empty page, and more than six counts as six.
    for (int i = 0; i < parts && i < kWizardPartCount; ++i)
        applyWizardEdit(page, wizardEdit(static_cast<WizardPart>(i), fields));
    return page.text;
}

}  // namespace orr::shell
