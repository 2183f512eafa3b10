// The shape control in Qt Quick: a waggle whose band layout follows the list.
//   QML_IMPORT_PATH=$PWD/build/qml /usr/lib/qt6/bin/qml examples/shape-item.qml
import QtQuick
import Dockrunner.Shape

Window {
    width: 420; height: 300
    visible: true
    color: "white"
    title: "Shape item"

    ListView {
        id: fills
        x: 8; y: 8; width: 140; height: 284
        model: ["jgdRCModulo", "jgdCircOut", "jgdRectIn", "jgdNWSE", "jgdQuatro", "jgdUpDown"]
        delegate: Text {
            required property string modelData
            required property int index
            text: modelData
            font.bold: ListView.isCurrentItem
            MouseArea { anchors.fill: parent; onClicked: fills.currentIndex = index }
        }
    }

    ShapeItem {
        x: 160; y: 20; width: 240; height: 260
        shape: "jstWaggle"
        fillDirection: fills.model[fills.currentIndex]
        gradient: true
        brushColor: "yellow"; gradientColor: "#e06000"
        penColor: "navy"; penWidth: 4
        caption: "Go"
    }
}
