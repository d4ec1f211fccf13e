/*
 * Adds two items to the face's menu, one opening a list of the keys and the other the version with
 * the licences. The list is made by walking the menu's own actions, with a few rows written by
 * hand for what is not an action. Both dialogs start from one helper, belong to the face's window
 * and delete themselves on closing. Guarded pointers shared by the two handlers notice that, so
 * the next trigger builds a new dialog.
 */
#include "window/program/help_actions.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <utility>

#include "window/program/face_menu.h"

namespace sorayu {

namespace {

QString withoutMnemonic(QString text) {
    // "拡大(&I)": the key's letter in brackets goes with its mark; "&&" stands for "&".
    text.remove(QRegularExpression(QStringLiteral("\\(&[^)]\\)")));
    // A doubled mark is parked as \x01 while the single ones go: "A && B(&C)" is "A && B" by now,
    // then "A \x01 B", and ends as "A & B". Removing every & first would lose the real one.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Empty for an action without a shortcut, which keysListing shows as menu only. The keys are
// escaped because they go into rich text, where a "<" would begin a tag.
QString keysText(const QAction& a) {
    QStringList keys;
    for (const QKeySequence& k : a.shortcuts())
        keys << k.toString(QKeySequence::NativeText).toHtmlEscaped();
    return keys.join(QStringLiteral(", "));
}

// A path that cannot be opened gives an empty text, so its licence tab is blank and the window
// still opens.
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
    // Puts both texts into the markup as they are, so the caller escapes captions and names first.
    // Filling both places with one arg call keeps a "%2" within the first text from being taken
    // for a place to fill.
    const auto row = [&rows](const QString& keys, const QString& what) {
        rows += QStringLiteral("<tr><td style='padding-right:18px'><b>%1</b></td><td>%2</td></tr>")
                    .arg(keys, what);
    };
    // The face's buttons, by the captions they show.
    QStringList buttons;
    for (const QPushButton* b : menu.face()->window()->findChildren<QPushButton*>())
        buttons << b->text().toHtmlEscaped();
    if (!buttons.isEmpty())
        row(buttons.join(QStringLiteral("、")),
            QStringLiteral("面のボタン: クリック、または Tab で選んで Space"));
    // A submenu's items under its name.
    const std::function<void(const QList<QAction*>&, const QString&)> list =
        [&](const QList<QAction*>& actions, const QString& under) {
            for (const QAction* a : actions) {
                if (a->isSeparator() || a->text().isEmpty()) continue;
                const QString name = under + withoutMnemonic(a->text()).toHtmlEscaped();
                if (a->menu() != nullptr) {
                    // The submenu gets no row of its own, only its items do: "In" under "Zoom" is
                    // listed as "Zoom › In". The name passed down is already escaped and is not
                    // escaped again.
                    list(a->menu()->actions(), name + QStringLiteral(" › "));
                    continue;
                }
                const QString keys = keysText(*a);
                row(keys.isEmpty() ? QStringLiteral("(メニューのみ)") : keys, name);
            }
        };
    list(menu.actions(), {});
    // The walk above finds only actions, so a change to these keys must be made here by hand.
    row(QStringLiteral("Esc"),
        QStringLiteral("演出鑑賞をやめる; データカウンターを閉じる; 全画面から戻る"));
    row(QStringLiteral("右クリック、Menu、Shift+F10"), QStringLiteral("このメニュー"));
    return QStringLiteral("<table cellspacing='2'>%1</table>").arg(rows);
}

namespace {

// Returns the dialog unshown, with just its close button; callers insert their content above that.
// The Close button has the reject role, hence the rejected signal. As closing deletes the dialog,
// a pointer kept to it must be a QPointer.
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

// A window asked for again while it is open is raised, not made twice.
bool raised(const QPointer<QDialog>& open) {
    // Null means closed or never opened, and the caller then builds the dialog.
    if (open.isNull()) return false;
    open->raise();
    open->activateWindow();
    return true;
}

QDialog* showKeys(const FaceMenu& menu, QWidget* parent) {
    QDialog* d = makeDialog(parent, QStringLiteral("キー操作 - Sorayu"));
    auto* text = new QLabel(keysListing(menu), d);
    text->setTextFormat(Qt::RichText);
    // The cast holds because makeDialog gives every dialog a QVBoxLayout.
    static_cast<QVBoxLayout*>(d->layout())->insertWidget(0, text);
    d->show();
    return d;
}

QDialog* showAbout(QWidget* parent, const QString& version) {
    QDialog* d = makeDialog(parent, QStringLiteral("Sorayu について"));
    auto* head = new QLabel(
        QStringLiteral("<h3>スーパーソラユ (Super Sorayu) %1</h3>"
                       "<p>ひとりで遊ぶパチンコ台。</p>"
                       "<p>プログラムは MIT ライセンスです。絵と音はこのプロジェクトの生成"
                       "スクリプトが作ったもので、一部の絵には下のアイコンセットの部品を、"
                       "それぞれのライセンスのもとで使っています。</p>")
            .arg(version.toHtmlEscaped()),
        d);
    head->setWordWrap(true);
    auto* tabs = new QTabWidget(d);
    for (const LicenceFile& l : kLicenceFiles) {
        auto* view = new QTextBrowser(tabs);
        const QString text = resourceText(QString::fromUtf8(l.path));
        // The path's ending picks the view: NOTICE.md is laid out as Markdown, the .txt licences
        // are shown as written.
        if (QLatin1String(l.path).endsWith(QLatin1String(".md")))
            view->setMarkdown(text);
        else
            view->setPlainText(text);
        tabs->addTab(view, QString::fromUtf8(l.tab));
    }
    auto* layout = static_cast<QVBoxLayout*>(d->layout());
    layout->insertWidget(0, head);
    // The stretch of 1 gives the spare height to the tabs when the dialog grows.
    layout->insertWidget(1, tabs, 1);
    d->resize(620, 480);
    d->show();
    return d;
}

}  // namespace

void addHelpActions(FaceMenu& menu, const QString& version) {
    // Asked once, so the face must already sit in its window when this is called; the dialogs get
    // this window as their parent.
    QWidget* window = menu.face()->window();
    auto* keys = new QAction(QStringLiteral("キー操作(&K)"), &menu);
    keys->setShortcut(QKeySequence(Qt::Key_F1));
    keys->setShortcutContext(Qt::WindowShortcut);
    // Shared by both handlers, which outlive this call: first is the keys' dialog, second the
    // About one.
    auto open = std::make_shared<std::pair<QPointer<QDialog>, QPointer<QDialog>>>();
    QObject::connect(keys, &QAction::triggered, &menu, [&menu, window, open] {
        if (!raised(open->first)) open->first = showKeys(menu, window);
    });
    auto* about = new QAction(QStringLiteral("Sorayu について(&B)"), &menu);
    QObject::connect(about, &QAction::triggered, &menu, [window, version, open] {
        if (!raised(open->second)) open->second = showAbout(window, version);
    });
    menu.addSeparator();
    menu.add(keys);
    menu.add(about);
}

}  // namespace sorayu
