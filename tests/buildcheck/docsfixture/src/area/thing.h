// A header the fixture documents name.
