// The program as text, for screen readers and the keyboard alone: the window in front (its
// title, its menus' items and its buttons as real buttons that press the program's own, its list
// boxes and edit boxes as fields that work the program's own, a number grid's numbers as toggle
// buttons, its figures as a table with what the window says of them) and an open dialog (its
// texts and buttons), rebuilt whenever the program shows a new frame that changes them; what
// changed is announced in a polite live region. The keyboard stays where it was across a
// rebuild, on the same control.
'use strict';
(() => {
  const {withText} = window.pick5Page;
  const title = document.getElementById('mirror-title');
  const menus = document.getElementById('mirror-menus');
  const buttons = document.getElementById('mirror-buttons');
  const boxes = document.getElementById('mirror-boxes');
  const figures = document.getElementById('mirror-figures');
  const notes = document.getElementById('mirror-notes');
  const dialog = document.getElementById('mirror-dialog');
  const news = document.getElementById('mirror-news');
  const mirror = document.getElementById('mirror');
  const numbers = document.getElementById('mirror-numbers');
  const ButtonPress = 0, MenuChoice = 1, NumberToggle = 2, LineChoice = 3;
  // Where the keyboard goes when the control it was on is gone with the window.
  title.tabIndex = -1;

  // The program's texts space their columns out: one space reads the same.
  const spoken = text => text.replace(/\s+/g, ' ').trim();
  const press = (kind, id, line = 0) => window.Module._pick5_mirror_press(kind, id, line);

  function pressButton(label, enabled, kind, id, key) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = spoken(label);
    // The program's id of what it presses (a control's, a menu item's, a number).
    button.dataset.id = String(id);
    button.dataset.key = key;
    // Disabled buttons stay in the list, said to be unavailable, as the program shows them.
    if (!enabled)
      button.setAttribute('aria-disabled', 'true');
    button.addEventListener('click', () => {
      if (button.getAttribute('aria-disabled') !== 'true')
        press(kind, id);
    });
    return button;
  }

  // A list box as a list of options: choosing one chooses the program's line.
  function listField(box) {
    const select = document.createElement('select');
    select.size = 6;
    select.addEventListener('change', () => press(LineChoice, box.id, select.selectedIndex));
    return select;
  }

  // An edit box as a text field: what is typed there is the program's box's text.
  function editField(box) {
    const field = document.createElement(box.multi ? 'textarea' : 'input');
    if (!box.multi)
      field.type = 'text';
    else
      field.rows = 6;
    field.spellcheck = false;
    field.addEventListener('input',
                           () => withText(field.value, text => window.Module._pick5_mirror_edit(box.id, text)));
    return field;
  }

  const boxKey = box => `${box.kind}:${box.id}`;

  // The boxes' fields stay the same elements while the window keeps the same boxes, so that
  // typing and choosing in them goes on undisturbed; only what the program changed is set.
  function renderBoxes(state) {
    const keys = state.boxes.map(boxKey).join(' ');
    if (boxes.dataset.keys !== keys) {
      boxes.dataset.keys = keys;
      boxes.replaceChildren(...state.boxes.map(box => {
        const label = document.createElement('label');
        const name = document.createElement('span');
        const field = box.kind === 'list' ? listField(box) : editField(box);
        field.dataset.key = boxKey(box);
        label.append(name, field);
        return label;
      }));
    }
    state.boxes.forEach((box, i) => {
      const label = boxes.children[i];
      const field = label.lastElementChild;
      label.firstElementChild.textContent = spoken(box.name);
      field.disabled = !box.enabled;
      if (box.kind === 'list') {
        const texts = box.lines.map(line => spoken(line.text));
        if ([...field.options].map(o => o.text).join('\n') !== texts.join('\n'))
          field.replaceChildren(...texts.map(text => new Option(text)));
        field.selectedIndex = box.lines.findIndex(line => line.selected);
      } else if (field !== document.activeElement && field.value !== box.text) {
        field.value = box.text;
      }
    });
  }

  function renderFigures(table) {
    figures.hidden = !table || table.columns.length === 0;
    notes.hidden = !table || (table.notes.length === 0 && !figures.hidden);
    if (!table)
      return;
    const paragraph = text => {
      const p = document.createElement('p');
      p.textContent = spoken(text);
      return p;
    };
    // Without figures the caption heads the window's sentences.
    notes.replaceChildren(...(figures.hidden ? [ paragraph(table.caption) ] : []),
                          ...table.notes.map(paragraph));
    if (figures.hidden)
      return;
    figures.caption.textContent = table.caption;
    const row = (cells, tag) => {
      const tr = document.createElement('tr');
      for (const text of cells) {
        const cell = document.createElement(tag);
        cell.textContent = spoken(text);
        if (tag === 'th')
          cell.scope = 'col';
        tr.append(cell);
      }
      return tr;
    };
    figures.tHead.replaceChildren(row(table.columns, 'th'));
    figures.tBodies[0].replaceChildren(...table.rows.map(cells => row(cells, 'td')));
  }

  function render(state) {
    const focusedKey = mirror.contains(document.activeElement) ? document.activeElement.dataset.key : null;
    const hadFocus = mirror.contains(document.activeElement);
    title.textContent = spoken(state.title);
    const lists = state.menus.map(menu => {
      const list = document.createElement('ul');
      list.setAttribute('aria-label', `${spoken(menu.title)} menu`);
      for (const item of menu.items) {
        const entry = document.createElement('li');
        entry.append(pressButton(item.text, item.enabled, MenuChoice, item.id, `item:${item.id}`));
        list.append(entry);
      }
      return list;
    });
    menus.replaceChildren(...lists);
    buttons.replaceChildren(...state.buttons.map(b => {
      const button = pressButton(b.text, b.enabled, ButtonPress, b.id, `button:${b.id}`);
      // The option chosen among several (a wheel's guarantee) reads as pressed.
      if (b.chosen)
        button.setAttribute('aria-pressed', 'true');
      return button;
    }));
    renderBoxes(state);

    // A number grid's numbers as toggle buttons, pressed while chosen.
    numbers.hidden = state.numbers.length === 0;
    numbers.replaceChildren(...state.numbers.map(n => {
      const button = pressButton(n.text, true, NumberToggle, n.id, `number:${n.id}`);
      button.setAttribute('aria-pressed', String(n.chosen));
      return button;
    }));
    renderFigures(state.table);

    dialog.hidden = !state.dialog;
    if (state.dialog) {
      document.getElementById('mirror-dialog-title').textContent = spoken(state.dialog.title);
      document.getElementById('mirror-dialog-text').replaceChildren(...state.dialog.texts.map(text => {
        const paragraph = document.createElement('p');
        paragraph.textContent = spoken(text);
        return paragraph;
      }));
      document.getElementById('mirror-dialog-buttons').replaceChildren(...state.dialog.buttons.map(
          b => pressButton(b.text, b.enabled, ButtonPress, b.id, `dialog-button:${b.id}`)));
    }
    if (!hadFocus || mirror.contains(document.activeElement))
      return;
    const same = focusedKey && mirror.querySelector(`[data-key="${focusedKey}"]`);
    (same && !same.closest('[hidden]') ? same : title).focus();
  }

  // What is said when the window, the dialog or what the window says of its figures changes.
  function announcement(state, before) {
    if (state.dialog && state.dialog.title + state.dialog.texts !== (before?.dialog ? before.dialog.title + before.dialog.texts : ''))
      return `${spoken(state.dialog.title)}: ${state.dialog.texts.map(spoken).join(' ')}`;
    if (!before || state.title !== before.title)
      return spoken(state.title);
    if (state.table && state.table.caption !== before.table?.caption)
      return state.table.caption;
    if (state.table && state.table.notes.join('\n') !== (before.table?.notes ?? []).join('\n'))
      return state.table.notes.map(spoken).join(' ');
    return '';
  }

  let building = null, shown = null, shownText = '';
  window.Module.onMirror = (kind, id, flag, text) => {
    switch (kind) {
      case 'begin':
        building = {title : text, menus : [], buttons : [], boxes : [], numbers : [], table : null, dialog : null};
        break;
      case 'menu':
        building.menus.push({title : text, items : []});
        break;
      case 'item':
        building.menus.at(-1).items.push({id, text, enabled : flag});
        break;
      case 'button':
        building.buttons.push({id, text, enabled : flag, chosen : false});
        break;
      case 'chosen':
        building.buttons.at(-1).chosen = true;
        break;
      case 'list':
        building.boxes.push({kind : 'list', id, name : text, enabled : flag, lines : []});
        break;
      case 'line':
        building.boxes.at(-1).lines.push({text, selected : flag});
        break;
      case 'edit':
        building.boxes.push({kind : 'edit', id, name : text, enabled : true, multi : flag, text : ''});
        break;
      case 'edit-text':
        building.boxes.at(-1).text = text;
        break;
      case 'number':
        building.numbers.push({id, text, chosen : flag});
        break;
      case 'table':
        building.table = {caption : text, columns : [], rows : [], notes : []};
        break;
      case 'columns':
        building.table.columns = text === '' ? [] : text.split('\t');
        break;
      case 'row':
        building.table.rows.push(text.split('\t'));
        break;
      case 'note':
        building.table.notes.push(text);
        break;
      case 'dialog':
        building.dialog = {title : text, texts : [], buttons : []};
        break;
      case 'dialog-text':
        building.dialog.texts.push(text);
        break;
      case 'dialog-button':
        building.dialog.buttons.push({id, text, enabled : flag});
        break;
      case 'end': {
        // Most frames change only pixels: the text is rebuilt only when it changed.
        const text = JSON.stringify(building);
        if (text !== shownText) {
          const said = announcement(building, shown);
          render(building);
          if (said)
            news.textContent = said;
          shown = building;
          shownText = text;
        }
        building = null;
        break;
      }
    }
  };
})();
