// The text mirror of the windows of the "Draws" and "Tickets" pop-ups, read from Chromium's
// accessibility tree: their figures as a table holding what pick5-cli prints for them, with what
// the window says of them; their list boxes and edit boxes as fields that work the program's own,
// and their number grids as toggle buttons; the keyboard kept on the control pressed.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { accessibilityOf, mirrorTree, pressMirrored, tableRows } from './support/accessibility.mjs';
import { openProgram, screenPixels, settle, startBrowser } from './support/browser.mjs';
import { Main, menu } from './support/ids.mjs';
import { inspect, printedDouble, runCli, scratchDataHome } from './support/reference.mjs';

let browser, page, session;
before(async () => {
  browser = await startBrowser();
  page = await openProgram(browser.context, browser.site.url, { fixClock: true });
  session = await accessibilityOf(page);
});
after(() => browser?.close());

const json = (args, options) => JSON.parse(runCli([...args, '--format', 'json'], options));
const spoken = text => text.replace(/\s+/g, ' ').trim();
// The rows of a table of matches 0..5: the class, the count, what chance gives.
const matchRows = (matches, expected) =>
  matches.map((count, k) => [String(k), String(count), printedDouble(expected[k])]);

const mirror = () => page.locator('#mirror');
const caption = () => page.locator('#mirror-figures caption').innerText();
const notes = () => page.locator('#mirror-notes p').allInnerTexts();
// Waits until the mirror shows what `ready` finds in the page.
const until = (ready, argument) => page.waitForFunction(ready, argument, { timeout: 20000 });

// The main window's pop-up item `item`, chosen through the mirror after a fresh start.
async function openWindow(item) {
  await page.reload();
  await page.waitForFunction(() => window.pick5.state === 'running' && window.pick5.waiting);
  await pressMirrored(page, item);
}

async function toggle(numbers) {
  for (const n of numbers) {
    await page.locator('#mirror-numbers').getByRole('button', { name: String(n), exact: true })
      .press('Enter');
    await settle(page);
  }
}

test('Test a Rule: the sets\' matches beside chance, the verdict, and the keyboard kept on the ' +
     'button', async () => {
  await openWindow('Test a Rule...');
  await pressMirrored(page, 'Sets UP');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Sets UP',
               'the keyboard stays on the button pressed');
  // The window's rule reads the last 52 draws ("Span read").
  const cli = json(['backtest', '--rule', 'hot', '--span', '52', '--sets', '2']);
  assert.equal(await caption(), `Rule ${cli.rule}, span ${cli.span}: draws ${cli.from}..${cli.to}, ` +
                                `${cli.draws} draws tested, ${cli.sets} sets`);
  const rows = await tableRows(session);
  assert.deepEqual(rows, [['Matches', 'Sets', 'Chance gives'], ...matchRows(cli.matches, cli.expected)]);
  const said = await notes();
  assert.ok(said.includes(spoken(cli.summary)), 'the verdict');
});

test('Is a Number Unusual?: each number\'s count and adjusted p, span by span', async () => {
  await openWindow('Is a Number Unusual?...');
  for (const [button, span] of [[null, '208'], ['52 Draws', '52'], ['All Draws', 'all']]) {
    if (button) await pressMirrored(page, button);
    const cli = json(['significance', '--span', span]);
    const shown = span === 'all' ? `All ${cli.draws} Draws` : `Past ${span} Draws`;
    await until(shown => document.querySelector('#mirror-figures caption').textContent
      .endsWith(shown), shown);
    const rows = await tableRows(session);
    assert.deepEqual(rows, [['Number', 'Times drawn', 'Chance gives', 'Adjusted p'],
                            ...cli.numbers.map(n => [String(n.number), String(n.count),
                                                     printedDouble(cli.expected), printedDouble(n.pAdjusted)])]);
    assert.ok((await notes()).includes(spoken(cli.sentence)), `the sentence over ${span} draws`);
  }
});

test('My Tickets and Add Results: tickets chosen, labelled, listed and selected, results typed ' +
     'and added, all through the mirror', async () => {
  const data = scratchDataHome();
  try {
    await openWindow('My Tickets...');
    await until(() => document.querySelector('#mirror-notes p')?.textContent === 'No tickets are stored');
    await toggle([1, 2, 3, 4, 5]);
    for (const n of [1, 5, 6])
      assert.equal(await page.locator('#mirror-numbers').getByRole('button', { name: String(n), exact: true })
        .getAttribute('aria-pressed'), String(n <= 5), `number ${n}`);
    await mirror().getByRole('textbox', { name: 'Label' }).fill('mirror');
    await settle(page);
    await pressMirrored(page, 'Add Ticket');
    await toggle([6, 7, 8, 9, 10]);
    await pressMirrored(page, 'Add Ticket');

    // The same tickets stored by pick5-cli: the list's lines are the window's.
    runCli(['tickets', 'add', '1', '2', '3', '4', '5', '--label', 'mirror', '--from', '222'], { dataHome: data.folder });
    runCli(['tickets', 'add', '6', '7', '8', '9', '10', '--from', '222'], { dataHome: data.folder });
    const lines = inspect(menu(Main, 'Tickets > My Tickets...'), { dataHome: data.folder }).player.tickets.rows;
    const list = mirror().getByRole('listbox', { name: 'Tickets' });
    await until(count => document.querySelectorAll('#mirror-boxes option').length === count, lines.length);
    assert.deepEqual(await list.locator('option').allInnerTexts(), lines.map(spoken));
    // The ticket just added is selected; choosing the first in the mirror selects it in the window.
    assert.equal(await list.evaluate(select => select.selectedIndex), 1);
    await list.selectOption({ index: 0 });
    await until(() => document.querySelector('#mirror-notes p')?.textContent === 'Ticket 1: 1, 2, 3, 4, 5');
    assert.match((await notes())[1], /^Ticket 1 "mirror" was played for none of the draws/);
    await pressMirrored(page, 'Exit');

    // The next draw's results typed into Add Results: its summary is the window's, then Add.
    const next = runCli(['date', '222']).split('\n')[2];
    const results = `${next} 1 2 3 6 7`;
    await pressMirrored(page, 'Add Results...');
    await mirror().getByRole('textbox', { name: 'Results' }).fill(results);
    const summary = inspect(['--today', '2026-03-02', ...menu(Main, 'Draws > Add Results...'), '--type', results]).summary;
    await until(expected => [...document.querySelectorAll('#mirror-notes p')].slice(1)
      .map(p => p.textContent).join('\n') === expected, summary.map(spoken).join('\n'));
    await pressMirrored(page, 'Add');
    const tree = await mirrorTree(session);
    assert.equal(tree.find(([role]) => role === 'alertdialog')?.[1], 'Add Results');
    assert.equal(await mirror().getByRole('textbox', { name: 'Results' }).inputValue(), '',
                 'the box is emptied');
    await pressMirrored(page, 'OK');
    await pressMirrored(page, 'Exit');

    // Ticket 1 has now been played for that draw: its matches are pick5-cli check's.
    writeFileSync(join(data.folder, 'results.txt'), `${results}\n`);
    runCli(['import', '--append', join(data.folder, 'results.txt')], { dataHome: data.folder });
    const check = json(['check', '--ticket', '1'], { dataHome: data.folder }).tickets[0];
    await pressMirrored(page, 'My Tickets...');
    await until(() => document.querySelector('#mirror-figures caption').textContent.includes('draws'));
    assert.equal(await caption(), `Ticket 1: 1, 2, 3, 4, 5, draws ${check.firstDraw}..${check.lastDraw}, ` +
                                  '1 draw');
    assert.deepEqual(await tableRows(session),
                     [['Matches', 'Draws', 'Chance gives'], ...matchRows(check.matches, check.expected)]);
    assert.equal((await notes())[0], spoken(check.sentence));
  } finally {
    data.remove();
  }
});

test('Build a Wheel: the numbers chosen in the mirror, the search\'s figures, the tickets as a ' +
     'list whose line chosen is the window\'s', async () => {
  await openWindow('Build a Wheel...');
  // The guarantee chosen reads as pressed, the others as plain buttons.
  const guarantee = name => page.locator('#mirror-buttons').getByRole('button', { name, exact: true });
  assert.equal(await guarantee('3-if-3').getAttribute('aria-pressed'), 'true');
  assert.equal(await guarantee('2-if-2').getAttribute('aria-pressed'), null);
  await guarantee('4-if-4').press('Enter');
  await until(() => document.querySelector('#mirror-buttons [aria-pressed="true"]')?.textContent === '4-if-4');
  await guarantee('3-if-3').press('Enter');
  await until(() => document.querySelector('#mirror-buttons [aria-pressed="true"]')?.textContent === '3-if-3');
  await toggle([1, 2, 3, 4, 5, 6]);
  await pressMirrored(page, 'Build');
  await until(() => document.querySelector('#mirror-figures tbody td')?.textContent === 'found');
  const cli = json(['wheel', '--numbers', '1,2,3,4,5,6', '--guarantee', '3-if-3']);
  assert.equal(await caption(), '3-if-3 of 6 numbers');
  assert.deepEqual(await tableRows(session), [
    ['Search', 'Tickets', 'Lower bound', 'Best known', 'Verified'],
    ['found', String(cli.tickets), String(cli.lowerBound), String(cli.bestKnown ?? 'none'), 'yes']]);
  // The search's end is said, and announced.
  const ended = `Found ${cli.tickets} tickets, verified: every drawn set of the guarantee is covered.`;
  assert.ok((await notes()).includes(ended));
  assert.match(await page.locator('#mirror-news').innerText(), new RegExp(ended));
  const list = mirror().getByRole('listbox', { name: 'The wheel\'s tickets' });
  const tickets = await list.locator('option').allInnerTexts();
  assert.equal(tickets.length, cli.tickets);
  for (const ticket of tickets)
    assert.equal(new Set(ticket.split(' ').map(Number).filter(n => n >= 1 && n <= 6)).size, 5, ticket);

  // The window's list draws its selected line in dark blue: the line chosen in the mirror.
  const navyAt = async line => {
    const pixels = await screenPixels(page);
    const { clientOrigin } = inspect(menu(Main, 'Tickets > Build a Wheel...'));
    // The list's field starts a pixel inside its outline, at (232, 178) in the client area; a
    // point right of the numbers in the line's middle.
    const x = clientOrigin.x + 380, y = clientOrigin.y + 179 + 16 * line + 8;
    const p = (y * 640 + x) * 4;
    return pixels[p] === 0 && pixels[p + 1] === 0 && pixels[p + 2] === 127;
  };
  await list.selectOption({ index: 2 });
  await settle(page);
  assert.equal(await navyAt(2), true, 'the third line is selected');
  assert.equal(await navyAt(0), false, 'the first line is not');
});
