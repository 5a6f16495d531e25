// Placeholder so an empty folder still makes a library.
