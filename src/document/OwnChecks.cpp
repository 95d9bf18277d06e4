// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/OwnChecks.h"

#include "document/ObsoleteMarkup.h"
#include "document/TagScanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QUrl>
#include <algorithm>

namespace orr::document {

namespace {

// Finds problems in a page by looking at its start tags alone. The tags are scanned once; a first
// pass over them gathers the names that links may lead to, and a second tests each tag for
// obsolete markup, embedded sound, missing ALT text, dead "#name" links and missing local files.
// One tag can yield several results, all with the same span. Whether a file exists is asked
// through the caller's function, so the code here never touches the disk itself.
QString utf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

// The span is that of the tag, even when the message is about one attribute of it.
CheckResult result(CheckLevel level, const ScannedTag& tag, QString message)
{
    CheckResult r;
    r.level = level;
    r.start = tag.start;
    r.end = tag.end;
    r.message = std::move(message);
    return r;
}

// The names a "#name" link may lead to: every ID, and the NAME of A.
QSet<QByteArray> targetsOf(const std::vector<ScannedTag>& tags)
{
    // Names are kept as the bytes of the attribute's value, so a link has to match them in letter
    // case as well.
    QSet<QByteArray> targets;
    for (const ScannedTag& tag : tags) {
        if (const ScannedAttribute* id = tag.attribute("id"))
            targets.insert(id->value);
        // NAME makes a target on A only; on a form field, for instance, it is no place to go to.
        if (qstricmp(tag.name.constData(), "a") == 0) {
            if (const ScannedAttribute* name = tag.attribute("name"))
                targets.insert(name->value);
        }
    }
    return targets;
}

// An EMBED that plays a sound, by the name of its file.
bool embedsSound(const ScannedTag& tag)
{
    if (qstricmp(tag.name.constData(), "embed") != 0)
        return false;
    const ScannedAttribute* src = tag.attribute("src");
    if (!src)
        return false;
    // Lower case lets the endings below match "SONG.MID" as well.
    QByteArray path = src->value.toLower();
    // Cuts at whichever of "?" and "#" comes first; a missing one counts as the full length. In
    // "song.mid?x=1#a" they stand at 8 and 12, so "song.mid" is left and its ending can be tested.
    path.truncate(std::min(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'),
                           path.indexOf('#') < 0 ? path.size() : path.indexOf('#')));
    for (const char* type : {".wav", ".mid", ".midi", ".mp3", ".ogg", ".oga", ".opus", ".au", ".aif", ".aiff", ".ra",
                             ".rm", ".m4a", ".flac", ".wma"}) {
        if (path.endsWith(type))
            return true;
    }
    return false;
}

// HREF on other elements, such as LINK or BASE, does not take the reader to a place on the page,
// so it is not tested against the targets.
bool isFragmentLinkElement(const QByteArray& name)
{
    return qstricmp(name.constData(), "a") == 0 || qstricmp(name.constData(), "area") == 0;
}

}  // namespace

// Links that cannot name a file below or beside the folder are turned away first, and what is left
// is treated as a relative path. Empty means "nothing to look for", not "missing", so callers must
// test for it before asking whether the file exists.
QString localFileOfLink(const QByteArray& rawLink, const QString& folder)
{
    const QByteArray link = rawLink.trimmed();
    if (link.isEmpty() || link.startsWith('#') || link.startsWith('?') || link.startsWith("//"))
        return {};
    // Anything with a scheme ("http:", "mailto:", "javascript:") is not a
    // file of ours, but for file: URLs.
    const qint64 colon = link.indexOf(':');
    const qint64 slash = link.indexOf('/');
    if (colon > 0 && (slash < 0 || colon < slash)) {
        const QUrl url(QString::fromUtf8(link));
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }
    if (link.startsWith('/'))
        return {};  // relative to the server's root, which is not known here
    QByteArray path = link;
    // The query and the fragment are no part of a file's name. Cutting one after the other works
    // in either order: "a.html?q#top" and "a.html#x?y" both leave "a.html".
    const qint64 cut = path.indexOf('?');
    if (cut >= 0)
        path.truncate(cut);
    const qint64 fragment = path.indexOf('#');
    if (fragment >= 0)
        path.truncate(fragment);
    if (path.isEmpty())
        return {};
    // Percent codes are decoded only after the cuts above, so that "a%23b.html" keeps its "#" as
    // part of the name. With the folder "/site/pages", "../img/a%20b.png" gives "/site/img/a
    // b.png".
    return QDir::cleanPath(folder + QLatin1Char('/') + QString::fromUtf8(QByteArray::fromPercentEncoding(path)));
}

std::vector<CheckResult> ownChecks(const QByteArray& page, const QString& folder, const FileExists& exists)
{
    const std::vector<ScannedTag> tags = scanStartTags(page);
    // The targets must be complete before the loop starts, since a link may lead to an element
    // further down the page.
    const QSet<QByteArray> targets = targetsOf(tags);
    std::vector<CheckResult> out;
    for (const ScannedTag& tag : tags) {
        const QString element = utf8(tag.name.toUpper());
        if (const ObsoleteElement* obsolete = findObsoleteElement(tag.name)) {
            out.push_back(
                result(CheckLevel::Advice, tag,
                       QCoreApplication::translate("PageCheck",
                                                   "<%1> is obsolete in HTML today: browsers may show it as plain "
                                                   "text or not at all. Instead, %2.")
                           .arg(element, replacementAdvice(obsolete->replacement))));
        }
        // This runs for obsolete elements too, and gives one result for each obsolete attribute:
        // ALIGN and BGCOLOR on one TABLE make two.
        for (const ScannedAttribute& attr : tag.attributes) {
            if (const ObsoleteAttribute* obsolete = findObsoleteAttribute(tag.name, attr.name)) {
                out.push_back(result(
                    CheckLevel::Advice, tag,
                    QCoreApplication::translate("PageCheck", "%1 on <%2> is obsolete in HTML today. Instead, %3.")
                        .arg(utf8(attr.name.toUpper()), element, replacementAdvice(obsolete->replacement))));
            }
        }
        if (embedsSound(tag)) {
            out.push_back(result(
                CheckLevel::Advice, tag,
                QCoreApplication::translate("PageCheck",
                                            "A sound played through <EMBED> needs a plug-in browsers of today "
                                            "no longer have. Instead, use <AUDIO SRC=\"...\" CONTROLS>.")));
        }
        // Only the absence of the attribute counts; an empty ALT is the proper form for a
        // decoration and passes.
        if (qstricmp(tag.name.constData(), "img") == 0 && !tag.attribute("alt")) {
            out.push_back(result(
                CheckLevel::Warning, tag,
                QCoreApplication::translate("PageCheck",
                                            "This image has no ALT text. Add ALT=\"...\" saying what it shows, "
                                            "for readers who cannot see it (ALT=\"\" for a mere decoration).")));
        }
        const ScannedAttribute* href = tag.attribute("href");
        // A bare "#" names no target and is left alone.
        if (href && isFragmentLinkElement(tag.name) && href->value.startsWith('#') && href->value.size() > 1) {
            // The link may write its name in percent codes while the ID has the plain bytes, so it
            // is decoded before the comparison.
            const QByteArray name = QByteArray::fromPercentEncoding(href->value.mid(1));
            // "#top" leads to the top of any page.
            if (!targets.contains(name) && qstricmp(name.constData(), "top") != 0) {
                out.push_back(
                    result(CheckLevel::Warning, tag,
                           QCoreApplication::translate("PageCheck",
                                                       "The link leads nowhere: no element on this page has "
                                                       "ID=\"%1\" and no anchor has NAME=\"%1\". Add the target, or "
                                                       "correct the name after \"#\".")
                               .arg(utf8(name))));
            }
        }
        // The file check has to stay last in the loop: this skips it alone for a page without a
        // folder, after the other checks have run.
        if (folder.isEmpty())
            continue;
        // Both attributes are tried on every element, so style sheets, scripts and images are
        // covered along with links.
        for (const char* which : {"href", "src"}) {
            const ScannedAttribute* link = tag.attribute(which);
            if (!link)
                continue;
            const QString file = localFileOfLink(link->value, folder);
            if (!file.isEmpty() && !exists(file)) {
                out.push_back(result(
                    CheckLevel::Error, tag,
                    QCoreApplication::translate("PageCheck",
                                                "The file \"%1\" that %2 names does not exist (looked for %3). "
                                                "Correct the name, or put the file there.")
                        .arg(utf8(link->value), utf8(QByteArray(which).toUpper()), QDir::toNativeSeparators(file))));
            }
        }
    }
    return out;
}

}  // namespace orr::document
