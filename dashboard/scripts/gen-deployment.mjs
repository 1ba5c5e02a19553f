// Writes lib/deployment/index.ts from the repository's deployment.json (or the file named by RUVO_DEPLOYMENT,
// relative to the current folder), so that the build carries exactly one copy of the deployment settings.
// With --if-missing an existing module is kept: unit tests must not replace the settings the export was built with,
// which the browser tests read.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const dashboard = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const source = process.env.RUVO_DEPLOYMENT
  ? path.resolve(process.cwd(), process.env.RUVO_DEPLOYMENT)
  : path.resolve(dashboard, '..', 'deployment.json');
const target = path.join(dashboard, 'lib', 'deployment', 'index.ts');
// The module's former place: a copy left there by an older checkout would shadow this one.
fs.rmSync(path.join(dashboard, 'lib', 'deployment.ts'), { force: true });
if (process.argv.includes('--if-missing') && fs.existsSync(target)) process.exit(0);

// Every setting the dashboard reads (lib/deployment/settings.ts), with the kind of value it must have.
// Unknown keys are carried along.
const shape = {
  api_base: 'string',
  public_api_host: 'string',
  web_site: 'string',
  account_page: 'string',
  mailboxes: { support: 'string', privacy: 'string', workflow_requests: 'string' },
  offline_account: {
    usernames: 'string[]',
    case_insensitive: 'boolean',
    password: 'string',
    token: 'string',
    business_name: 'string',
  },
  geocoder: { address: 'string', user_agent: 'string' },
  niche_request_address: 'string',
  updater: { endpoint_base: 'string', pubkey: 'string' },
  security_policy: {
    ipc_origin: 'string',
    web_domain: 'string',
    api_host: 'string',
    cloud_platform_domain: 'string',
    payment_api_host: 'string',
    geocoder_host: 'string',
    tile_domain: 'string',
  },
};

function check(value, expected, where, problems) {
  if (typeof expected === 'object') {
    if (value === null || typeof value !== 'object' || Array.isArray(value)) {
      problems.push(`${where} must be an object`);
      return;
    }
    for (const [key, inner] of Object.entries(expected)) check(value[key], inner, `${where}.${key}`, problems);
    return;
  }
  const ok =
    expected === 'string[]'
      ? Array.isArray(value) && value.every((item) => typeof item === 'string')
      : typeof value === expected;
  if (!ok) problems.push(`${where} must be ${expected === 'string[]' ? 'a list of strings' : `a ${expected}`}`);
}

let settings;
try {
  settings = JSON.parse(fs.readFileSync(source, 'utf8'));
} catch (error) {
  console.error(`gen-deployment: cannot read ${source}: ${error.message}`);
  process.exit(1);
}
const problems = [];
check(settings, shape, 'deployment', problems);
if (problems.length > 0) {
  console.error(`gen-deployment: ${source} is not a valid settings file:\n  ${problems.join('\n  ')}`);
  process.exit(1);
}

const text = `// Generated from ${path.relative(dashboard, source)} by scripts/gen-deployment.mjs; do not edit.
import type { DeploymentSettings } from './settings';

export const deployment: DeploymentSettings = ${JSON.stringify(settings, null, 2)};
`;
if (!fs.existsSync(target) || fs.readFileSync(target, 'utf8') !== text) fs.writeFileSync(target, text);
console.log(`gen-deployment: ${path.relative(dashboard, target)} from ${path.relative(dashboard, source)}`);
