import QtQuick
import Brivane.Framework

OfferPopup {
    tone: Theme.pink
    pitch: "No banners or ad breaks ever again, and all of this on top!"
}
