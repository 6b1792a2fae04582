/*
 * Replaces Qt's accessibility interface for each QQuickTextInput whose echo mode is not Normal
 * with one that exposes only mask characters. A factory installed with QAccessible checks each
 * queried object's class name, hooks its echo-mode signal, and builds a PasswordFieldInterface for
 * fields that hide their text; any other object gets nullptr, so other factories and Qt's own
 * interface handle it. The interface reads the field's public properties (length, echoMode,
 * passwordCharacter, cursor, selection) and edits through its invokable methods, never through its
 * text. When a field's echo mode changes, EchoModeWatch deletes the cached interface so the next
 * query builds one for the new mode.
 */
#include "PasswordFieldAccessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace vantorel {
namespace {

// TextInput's echo modes.
constexpr int normalEcho = 0;
// With NoEcho the field shows nothing, so masked() returns an empty text and the count is zero.
constexpr int noEcho = 1;

// Password, NoEcho and PasswordEchoOnEdit all count as hiding: anything but Normal.
bool hidesItsText(const QObject *field)
{
    return field->property("echoMode").toInt() != normalEcho;
}

// What the field's QML says of it through `Accessible`.
QString fromQml(const QObject *field, const char *property)
{
    // The attached Accessible object is a QObject child of the field; the first one found is read,
    // and a field without one gives an empty string.
    for (const QObject *child : field->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property(property).toString();
    }
    return {};
}

// A password field as accessibility clients see it. Qt's own interface hands out the typed
// text (as the value and through its text interface), so this one is made from the field's
// public properties and knows only the text's length.
class PasswordFieldInterface : public QAccessibleObject,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface,
                               public QAccessibleActionInterface {
public:
    explicit PasswordFieldInterface(QQuickItem *field)
        : QAccessibleObject(field)
    {
    }

    // Only the text, editable-text and action interfaces are offered; the value interface is not,
    // so the length reaches clients only as masked text.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface *>(this);
        default:
            return nullptr;
        }
    }

    QWindow *window() const override { return field()->window(); }

    // The nearest item above that readers know, or the window.
    QAccessibleInterface *parent() const override
    {
        QQuickWindow *window = field()->window();
        // Walks up the item tree to the first ancestor that has an accessible interface, stopping
        // at the window's content item so that the window becomes the parent.
        for (QQuickItem *above = field()->parentItem(); above; above = above->parentItem()) {
            if (window && above == window->contentItem())
                break;
            if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(above))
                return known;
        }
        // A field outside any window reports no parent.
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // One property sets both editable and readOnly, so the two never disagree.
        const bool readOnly = field()->property("readOnly").toBool();
        state.passwordEdit = true;
        state.editable = !readOnly;
        state.readOnly = readOnly;
        state.focusable = true;
        state.focused = field()->hasActiveFocus();
        state.disabled = !field()->isEnabled();
        state.invisible = !field()->isVisible();
        return state;
    }
    QRect rect() const override
    {
        QQuickWindow *window = field()->window();
        if (!window)
            return {};
        // The field's own rectangle is mapped into the scene, then its top-left is mapped to the
        // screen: a 200x30 field at scene (10,40) in a window at (100,100) gives (110,140) with
        // size 200x30.
        const QRectF inScene = field()->mapRectToScene(QRectF(0, 0, field()->width(), field()->height()));
        return {window->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize()};
    }

    // Qt withholds a password field's QML name; the placeholder or description says the same.
    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        // Name falls back in order: the QML Accessible.name, then placeholderText, then
        // Accessible.description; the first non-empty one wins.
        case QAccessible::Name: {
            for (const QString &said : {fromQml(field(), "name"), field()->property("placeholderText").toString()}) {
                if (!said.isEmpty())
                    return said;
            }
            return fromQml(field(), "description");
        }
        case QAccessible::Description:
            return fromQml(field(), "description");
        // Value is the mask, never the typed text.
        case QAccessible::Value:
            return masked();
        default:
            return {};
        }
    }

    // Text, over the masked text alone (textBefore/At/AfterOffset come from it too).
    QString text(int startOffset, int endOffset) const override { return masked().mid(startOffset, endOffset - startOffset); }
    // Counted from the mask, so it is the field's length, or 0 under NoEcho.
    int characterCount() const override { return int(masked().size()); }
    int cursorPosition() const override { return field()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { field()->setProperty("cursorPosition", position); }
    // A single selection at most, present when start and end differ.
    int selectionCount() const override { return selectionStart() == selectionEnd() ? 0 : 1; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        // Any index but 0, or no selection, gives 0..0.
        const bool exists = selectionIndex == 0 && selectionCount() == 1;
        *startOffset = exists ? selectionStart() : 0;
        *endOffset = exists ? selectionEnd() : 0;
    }
    // Adding a selection replaces the only one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { QMetaObject::invokeMethod(field(), "deselect"); }
    // Calls TextInput's select(start, end); the index is ignored because there is only ever one
    // selection.
    void setSelection(int, int startOffset, int endOffset) override
    {
        QMetaObject::invokeMethod(field(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
    }
    // The masked text is one word on one line: Qt's line search would look for lines forever.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        // Characters go through the base implementation, which reads text(start, end) and so sees
        // only the mask; every other boundary reports nothing before the single word.
        if (boundary == QAccessible::CharBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        // Any word, line, sentence or paragraph at an offset is the whole mask, from 0 to
        // characterCount().
        if (boundary == QAccessible::CharBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        *startOffset = 0;
        *endOffset = characterCount();
        return masked();
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        if (boundary == QAccessible::CharBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
    }
    // No per-character geometry: clients get an empty rectangle, and no offset for a point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes: an empty run at the offset itself.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    // Typing by an assistive tool: what it types goes in, nothing comes back out.
    void deleteText(int startOffset, int endOffset) override
    {
        // Calls TextInput's remove(start, end), so text leaves the field without ever being read.
        QMetaObject::invokeMethod(field(), "remove", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        QMetaObject::invokeMethod(field(), "insert", Q_ARG(int, offset), Q_ARG(QString, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Delete first, then insert at the start: replacing 2..5 with "ab" removes three
        // characters and leaves "ab" at offset 2.
        deleteText(startOffset, endOffset);
        insertText(startOffset, text);
    }

    // setFocus is the only action; doAction ignores any other name.
    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == setFocusAction())
            field()->forceActiveFocus();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The cast holds because the factory builds this interface only for QQuickTextInput objects,
    // which are QQuickItems.
    QQuickItem *field() const { return static_cast<QQuickItem *>(object()); }
    int selectionStart() const { return field()->property("selectionStart").toInt(); }
    int selectionEnd() const { return field()->property("selectionEnd").toInt(); }

    // One mask character for each typed one, read from the length alone.
    QString masked() const
    {
        if (field()->property("echoMode").toInt() == noEcho)
            return {};
        const QString mask = field()->property("passwordCharacter").toString();
        // The first character of passwordCharacter, or U+25CF when it is empty, repeated length
        // times: a 5-character password gives five of them.
        return QString(field()->property("length").toInt(), mask.isEmpty() ? QChar(0x25CF) : mask.front());
    }
};

// An interface is kept for a field's whole life, so a field that starts or stops hiding its
// text drops the one made for its former mode, and the next query makes the right one.
class EchoModeWatch : public QObject {
    Q_OBJECT
public:
    void watch(QObject *field)
    {
        const QMetaObject *type = field->metaObject();
        // The signal is looked up by its normalised signature; a type without it stays unwatched.
        const int signal = type->indexOfSignal("echoModeChanged(QQuickTextInput::EchoMode)");
        if (signal < 0)
            return;
        // UniqueConnection keeps a field that is queried again from being connected twice.
        connect(field, type->method(signal), this, metaObject()->method(metaObject()->indexOfSlot("echoModeChanged()")),
                Qt::UniqueConnection);
    }

private slots:
    void echoModeChanged()
    {
        // sender() is the field whose mode changed; deleting its cached interface by id makes the
        // next query run the factory again.
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(sender()))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
};

QAccessibleInterface *passwordFieldFactory(const QString &className, QObject *object)
{
    if (!object || className != QLatin1String("QQuickTextInput"))
        return nullptr;
    // One watcher for the whole process, connected to every text input the factory sees, whether
    // or not it hides its text, so a field that starts hiding later gets rebuilt.
    static EchoModeWatch echoModes;
    echoModes.watch(object);
    // A field that shows its text gets nullptr here, leaving it to other factories and Qt's own
    // interface.
    return hidesItsText(object) ? new PasswordFieldInterface(static_cast<QQuickItem *>(object)) : nullptr;
}

} // namespace

void installPasswordFieldAccessibility()
{
    QAccessible::installFactory(passwordFieldFactory);
}

} // namespace vantorel

#include "PasswordFieldAccessibility.moc"
