import QtQuick

// Shows a view model's own view, whichever module it comes from.
Loader {
    property var viewModel

    onViewModelChanged: {
        source = "";
        if (viewModel)
            setSource(viewModel.viewUrl, { viewModel: viewModel });
    }
}
