import QtQuick
import Kit

CrimeChoicePopup {
    label1: "Target"
    label2: "Reward"
    label3: "Risk"
    emptyText: "Nobody has a contract for you."

    DetailLine { objectName: "Detail4"; label: "Weapon"; text: "---" }
}
