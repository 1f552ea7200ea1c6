import QtQuick
import Kit

Column {
    SharedPicture { objectName: "Main" }
    SharedPicture { objectName: "Own" }
}
