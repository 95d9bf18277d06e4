// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebWizard.h"

#include "tags/FieldPieces.h"
#include "ui/Centre.h"
#include "ui/Encoding.h"
#include "ui/FileFilter.h"
#include "ui/Platform.h"
#include "ui/TextControl.h"
#include "ui/LineEdits.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orr::shell {

namespace {

// Walks the user through eight screens and writes a simple Web page into the context's text
// control piece by piece. The constructor builds the screens in step order, and showStep() moves
// between them. An insert button goes to insertPart(), which checks the order of the parts, turns
// the fields into an edit, applies it at once and then disables the button. The disabled buttons
// are the record of what has been inserted, and done() reads it back from them. Exit closes the
// dialog and undoes nothing.
constexpr int kLastStep = 8;

// Pairs of caption and pattern, split by bars. The string is only marked for translation here;
// browse() has it translated, so the context named here must match the one there.
const char* const kImageFilter = QT_TRANSLATE_NOOP(
    "orr::shell::WebWizard",
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg");

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter in the wizard's fields must not move to another screen.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // The explanations show tags as text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

WebWizard::WebWizard(const tags::DialogContext& context)
    : QDialog(context.parent), context_(context), screens_(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("WEBWIZ"));
    setWindowTitle(tr("Web Wizard"));

    QLabel* heading = makeLabel(this, QStringLiteral("Label1"), tr("Web Wizard!"));
    QFont headingFont = heading->font();
    // Scaled from the font in use: a 10 point font gives a 16 point heading.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.6);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    // The order of the addScreen() calls fixes the step numbers: welcome is 1, HTML 2, HEAD 3,
    // BODY 4, text 5, hypertext 6, image 7 and the closing screen 8. showStep() relies on these
    // numbers and on kLastStep, so adding or moving a screen means changing them too.
    addScreen(QStringLiteral("Label2"),
              tr("Welcome to Web Wizard.  The easy way to create simple Web pages.\n\n"
                 "Each of the next screens explains one part of a Web page and has a button "
                 "that writes that part into your new document. Use the buttons in order, "
                 "screen by screen. Click Next to begin."));

    QWidget* html = addScreen(QStringLiteral("Label3"),
                              tr("Every Web page begins with the <HTML> tag and ends with the </HTML> tag. "
                                 "Everything else on the page goes between the two.\n\n"
                                 "Click the button to start your page with them."));
    addInsertButton(html, QStringLiteral("Command4"), tr("&Insert <HTML> Tag"), WizardPart::Html);

    QWidget* head = addScreen(QStringLiteral("Head"),
                              tr("The HEAD element comes first inside <HTML>. It holds the TITLE of the page, which "
                                 "the browser shows in its title bar and in its bookmarks.\n\n"
                                 "Type the title of your page in the box below, then click the button."));
    titleText_ = ui::makeLineEdit(head);
    titleText_->setObjectName(QStringLiteral("TitleText"));
    // Widgets stack in the order they are added, so the field has to go in before the insert
    // button.
    head->layout()->addWidget(titleText_);
    addInsertButton(head, QStringLiteral("HeadCommand"), tr("&Insert <HEAD> Tag and Title"), WizardPart::Head);

    QWidget* body = addScreen(QStringLiteral("BodyLabel"),
                              tr("The BODY element follows the head. Everything between <BODY> and </BODY> is the "
                                 "visible part of the page: its text, links and images.\n\n"
                                 "Click the button to add the BODY tags."));
    addInsertButton(body, QStringLiteral("BodyCommand"), tr("&Insert <BODY> tags"), WizardPart::Body);

    QWidget* text = addScreen(QStringLiteral("TextLabel"),
                              tr("Type a sentence or paragraph that you would like to appear in your Web page."));
    textBox_ = ui::makeLineEdit(text);
    textBox_->setObjectName(QStringLiteral("TextBox"));
    text->layout()->addWidget(textBox_);
    addInsertButton(text, QStringLiteral("TextCommand"), tr("&Insert Text into Document"), WizardPart::Text);

    QWidget* linkScreen = addScreen(
        QStringLiteral("LinkLabel"),
        tr("Hypertext is text that leads to another page when it is clicked. The A element with "
           "HREF names the address of that page: <A HREF=\"address\">words</A>.\n\n"
           "Type the words to click and the address of the Web site they lead to."));
    auto* linkRows = new QFormLayout;
    link_ = ui::makeLineEdit(linkScreen);
    link_->setObjectName(QStringLiteral("Link"));
    linkSite_ = tags::makeUrlCombo(context_, QStringLiteral("LinkSite"), linkScreen);
    QLabel* wordsLabel = makeLabel(linkScreen, QStringLiteral("Label5"), tr("Hypertext:"));
    QLabel* siteLabel = makeLabel(linkScreen, QStringLiteral("Label4"), tr("Web Site URL:"));
    wordsLabel->setBuddy(link_);
    siteLabel->setBuddy(linkSite_);
    linkRows->addRow(wordsLabel, link_);
    linkRows->addRow(siteLabel, linkSite_);
    // layout() returns a plain QLayout, which has no addLayout(). The cast holds because
    // addScreen() gives every screen a QVBoxLayout.
    static_cast<QVBoxLayout*>(linkScreen->layout())->addLayout(linkRows);
    addInsertButton(linkScreen, QStringLiteral("LinkCommand"), tr("&Insert Hypertext Code"), WizardPart::Link);

    QWidget* image = addScreen(
        QStringLiteral("ImageLabel"),
        tr("Inline images are pictures shown within the page. The IMG element with SRC names the "
           "picture's file: <IMG SRC=\"picture.gif\">.\n\n"
           "Type the file name of an image, or click Browse to pick one."));
    auto* imageRow = new QHBoxLayout;
    imageText_ = ui::makeLineEdit(image);
    imageText_->setObjectName(QStringLiteral("ImageText"));
    QPushButton* browseButton = makeButton(image, QStringLiteral("WebWizBrowse"), tr("&Browse..."));
    imageRow->addWidget(imageText_, 1);
    imageRow->addWidget(browseButton);
    static_cast<QVBoxLayout*>(image->layout())->addLayout(imageRow);
    addInsertButton(image, QStringLiteral("ImageCommand"), tr("&Insert Image Code"), WizardPart::Image);
    connect(browseButton, &QPushButton::clicked, this, &WebWizard::browse);

    addScreen(QStringLiteral("Finish"),
              tr("Congratulations!!!  You have created a simple Web page for yourself.\n\n"
                 "Click Exit to close the wizard, then save your page and look at it in your "
                 "browser. You can go on editing it like any other document."));

    // Each screen reads from the top: explanation, fields, insert button.
    for (int i = 0; i < screens_->count(); ++i)
        static_cast<QVBoxLayout*>(screens_->widget(i)->layout())->addStretch(1);

    previous_ = makeButton(this, QStringLiteral("Previous"), tr("<< &Previous"));
    next_ = makeButton(this, QStringLiteral("NextButton"), tr("&Next >>"));
    QPushButton* exit = makeButton(this, QStringLiteral("Command1"), tr("&Exit"));
    connect(previous_, &QPushButton::clicked, this, &WebWizard::previous);
    connect(next_, &QPushButton::clicked, this, &WebWizard::next);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(previous_);
    navigation->addWidget(next_);
    navigation->addStretch(1);
    navigation->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(screens_, 1);
    layout->addLayout(navigation);
    setMinimumSize(520, 340);

    // Has to come last: showStep() uses the navigation buttons made above.
    showStep(1);
}

QWidget* WebWizard::addScreen(const QString& labelName, const QString& explanation)
{
    auto* screen = new QWidget(screens_);
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeLabel(screen, labelName, explanation));
    screens_->addWidget(screen);
    return screen;
}

QPushButton* WebWizard::addInsertButton(QWidget* screen, const QString& name, const QString& caption,
                                        WizardPart part)
{
    QPushButton* button = makeButton(screen, name, caption);
    static_cast<QVBoxLayout*>(screen->layout())->addWidget(button, 0, Qt::AlignLeft);
    // Filed under its part's number, which is how insertPart() and done() find it again. done()
    // reads every slot, so each part needs a button.
    insertButtons_[static_cast<int>(part)] = button;
    connect(button, &QPushButton::clicked, this, [this, part] { insertPart(part); });
    return button;
}

int WebWizard::run()
{
    ui::centreOnScreen(this);
    return context_.platform.runModal(*this);
}

void WebWizard::showStep(int step)
{
    step_ = step;
    // Steps count from 1, the stacked widget from 0: step 3, the HEAD screen, is index 2.
    screens_->setCurrentIndex(step - 1);
    previous_->setEnabled(step > 1);
    next_->setEnabled(step < kLastStep);
    if (step == 3)
        titleText_->setFocus();
    else if (step == 5)
        textBox_->setFocus();
    else if (step == 6)
        link_->setFocus();
}

void WebWizard::next()
{
    if (step_ < kLastStep)
        showStep(step_ + 1);
}

void WebWizard::previous()
{
    if (step_ > 1)
        showStep(step_ - 1);
}

WizardFields WebWizard::fields() const
{
    // Filled by position, so the order must match the members of WizardFields: title, text, link
    // words, link address, image.
    return {titleText_->text(), textBox_->text(), link_->text(), linkSite_->currentText(), imageText_->text()};
}

WizardDone WebWizard::done() const
{
    WizardDone done{};
    // A part counts as done when its button is disabled. isEnabled() is also false when a parent
    // widget is disabled, so disabling a screen or the whole dialog would make its parts look
    // done. Screens out of view do no harm, since hiding does not disable.
    for (int i = 0; i < kWizardPartCount; ++i)
        done[i] = !insertButtons_[i]->isEnabled();
    return done;
}

void WebWizard::insertPart(WizardPart part)
{
    // A refused part leaves the text and its button untouched, so the user can put the matter
    // right and click again.
    if (const std::optional<tags::BuildFailure> refused = wizardOrderCheck(part, done())) {
        context_.platform.message(refused->message, QStringLiteral("Orrinta"), ui::Buttons::Ok, ui::Icon::None);
        // focusField is matched against object names, so renaming a field in the constructor can
        // break this lookup without an error.
        if (!refused->focusField.isEmpty())
            if (auto* field = findChild<QWidget*>(refused->focusField))
                field->setFocus();
        return;
    }
    const WizardEdit edit = wizardEdit(part, fields());
    ui::TextControl& text = context_.text;
    if (edit.replacesWholeText) {
        // The range is counted in bytes, so the new text is first encoded in the control's own
        // encoding.
        text.replaceRange(0, text.byteLength(), ui::encode(edit.text, text.encoding()));
        text.setCaretPosition(0);
    } else {
        // Moves the caret forward before inserting, but not past the end: caret 10, caretForward 8
        // and a length of 15 give 15.
        text.setCaretPosition(qMin(text.caretPosition() + edit.caretForward, text.byteLength()));
        context_.insert(edit.text);
        // Zero leaves the caret where the insertion put it. Otherwise it moves back and stops at
        // the start: caret 5 and caretBack 8 give 0.
        if (edit.caretBack)
            text.setCaretPosition(qMax<qint64>(text.caretPosition() - edit.caretBack, 0));
    }
    // Marks the part as done, after the edit has been applied. Nothing here enables the button
    // again, so a part goes in once per wizard.
    insertButtons_[static_cast<int>(part)]->setEnabled(false);
}

void WebWizard::browse()
{
    // When nothing is picked, the field keeps its text.
    if (const std::optional<QString> picked = tags::pickFileTitle(
            context_, ui::translatedFilterList("orr::shell::WebWizard", kImageFilter)))
        imageText_->setText(*picked);
}

void showWebWizard(const tags::DialogContext& context)
{
    // A new wizard each time, so every part starts as not yet inserted, whatever the document
    // already holds.
    WebWizard wizard(context);
    wizard.run();
}

}  // namespace orr::shell
