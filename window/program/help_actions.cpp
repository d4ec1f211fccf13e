#include "window/program/help_actions.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "window/program/face_menu.h"

namespace sorayu {

namespace {

QString withoutMnemonic(QString text) {
    // "&&" stands for a plain "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString keysText(const QAction& a) {
    QStringList keys;
    for (const QKeySequence& k : a.shortcuts())
        keys << k.toString(QKeySequence::NativeText).toHtmlEscaped();
    return keys.join(QStringLiteral(", "));
}

QString resourceText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// Read from the menu each time it opens, so every item is listed by the name and
// the keys the menu gives it, whichever feature added it.
QString keysListing(const FaceMenu& menu) {
    QString rows;
    const auto row = [&rows](const QString& keys, const QString& what) {
        rows += QStringLiteral("<tr><td style='padding-right:18px'><b>%1</b></td><td>%2</td></tr>")
                    .arg(keys, what);
    };
    row(QStringLiteral("Start, End, H P"),
        QStringLiteral("the face's buttons: click, or Tab to one and press Space"));
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator() || a->text().isEmpty()) continue;
        const QString keys = keysText(*a);
        row(keys.isEmpty() ? QStringLiteral("(menu only)") : keys,
            withoutMnemonic(a->text()).toHtmlEscaped());
    }
    row(QStringLiteral("Esc"), QStringLiteral("Close the data counter; leave full screen"));
    row(QStringLiteral("Right click, Menu, Shift+F10"), QStringLiteral("This menu"));
    return QStringLiteral("<table cellspacing='2'>%1</table>").arg(rows);
}

namespace {

QDialog* makeDialog(QWidget* parent, const QString& title) {
    auto* d = new QDialog(parent);
    d->setWindowTitle(title);
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(d);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, d);
    QObject::connect(close, &QDialogButtonBox::rejected, d, &QDialog::close);
    layout->addWidget(close);
    return d;
}

void showKeys(const FaceMenu& menu, QWidget* parent) {
    QDialog* d = makeDialog(parent, QStringLiteral("Keys - Sorayu"));
    auto* text = new QLabel(keysListing(menu), d);
    text->setTextFormat(Qt::RichText);
    static_cast<QVBoxLayout*>(d->layout())->insertWidget(0, text);
    d->show();
}

void showAbout(QWidget* parent, const QString& version) {
    QDialog* d = makeDialog(parent, QStringLiteral("About Sorayu"));
    auto* head = new QLabel(
        QStringLiteral("<h3>スーパーソラユ (Super Sorayu) %1</h3>"
                       "<p>A pachinko machine for one player.</p>"
                       "<p>The program is under the MIT licence. Its pictures and sounds "
                       "are the project's own, made by its generator, some composed with "
                       "parts of the icon sets named below under their own licences.</p>")
            .arg(version.toHtmlEscaped()),
        d);
    head->setWordWrap(true);
    auto* tabs = new QTabWidget(d);
    for (const LicenceFile& l : kLicenceFiles) {
        auto* view = new QTextBrowser(tabs);
        const QString text = resourceText(QString::fromUtf8(l.path));
        if (QLatin1String(l.path).endsWith(QLatin1String(".md")))
            view->setMarkdown(text);
        else
            view->setPlainText(text);
        tabs->addTab(view, QString::fromUtf8(l.tab));
    }
    auto* layout = static_cast<QVBoxLayout*>(d->layout());
    layout->insertWidget(0, head);
    layout->insertWidget(1, tabs, 1);
    d->resize(620, 480);
    d->show();
}

}  // namespace

void addHelpActions(FaceMenu& menu, const QString& version) {
    QWidget* window = menu.face()->window();
    auto* keys = new QAction(QStringLiteral("&Keys"), &menu);
    keys->setShortcut(QKeySequence(Qt::Key_F1));
    keys->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(keys, &QAction::triggered, &menu, [&menu, window] { showKeys(menu, window); });
    auto* about = new QAction(QStringLiteral("&About Sorayu"), &menu);
    QObject::connect(about, &QAction::triggered, &menu,
                     [window, version] { showAbout(window, version); });
    menu.addSeparator();
    menu.add(keys);
    menu.add(about);
}

}  // namespace sorayu
