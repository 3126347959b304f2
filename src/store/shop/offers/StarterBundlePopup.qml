import QtQuick
import Brivane.Framework

OfferPopup {
    tone: Theme.orange
    pitch: "Everything you need for a flying start!"
}
